/*
 * Copies the mode, both sides' scores and the contract out of the shared table and settings, so
 * that a result is worked out from plain values.
 */
#include "progress/rank/DealScoreFacts.h"

#include "rules/GameController.h"
#include "rules/GameDefine.h"
#include "shell/settings/GameConst.h"

namespace progress {

DealScoreFacts DealScoreFacts::FromTable() {
    const rules::GameController& table = rules::GameController::GetInstance();
    DealScoreFacts facts;
    facts.mode = shell::GameConst::GetInstance().gameMode;
    facts.UsRoundScoreNow = table.UsRoundScoreNow;
    facts.UsBeloteScore = table.UsBeloteScore;
    facts.TheirRoundScoreNow = table.TheirRoundScoreNow;
    facts.TheirBeloteScore = table.TheirBeloteScore;
    // The bid becomes an index into the options table, so it is used only when it is a contract;
    // otherwise contractValue stays 0.
    if (rules::IsContract(table.bidScore))
        facts.contractValue =
            rules::GameDefine::CoincheScoreOptionsValue[static_cast<std::size_t>(rules::BidScoreValue(table.bidScore))];
    return facts;
}

}  // namespace progress
