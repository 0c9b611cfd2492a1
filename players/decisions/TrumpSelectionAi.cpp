#include "players/decisions/TrumpSelectionAi.h"

#include <algorithm>
#include <string>

#include "players/decisions/DecisionView.h"
#include "players/decisions/HandValue.h"
#include "rules/Group.h"

namespace players {

using rules::CardSuit;
using rules::GameController;

bool TrumpSelectionAi::isPassSelectTrumpCard(const rules::PlayerInfo& seat, const rules::Card& card) const {
    if (table.SelectRound == rules::SelectRound::Round01) {
        const auto* sameSuit = seat.handCardInfoDic.Find(card.cardSuit);
        const int held = sameSuit ? TrumpPointsOf(*sameSuit) : 0;
        return held + GameController::TrumpCardValueMap[card.number] < kTrumpWorthTaking;
    }
    int best = 0;
    for (const auto& [suit, cards] : seat.handCardInfoDic) best = std::max(best, TrumpPointsOf(cards));
    return best < kTrumpWorthTaking;
}

CardSuit TrumpSelectionAi::AiSelectBestTrumpCardInDic(const rules::PlayerInfo& seat) {
    CardSuit bestSuit = CardSuit::Default;
    int bestSum = -1;
    for (const auto& [suit, cards] : seat.handCardInfoDic) {
        int rankSum = 0;
        for (const rules::Card& card : cards) rankSum += GameController::TrumpCardRule[card.number];
        if (rankSum > bestSum) {  // strict: on equal sums the earlier (shorter) suit stays
            bestSum = rankSum;
            bestSuit = suit;
        }
    }
    return bestSuit;
}

bool TrumpSelectionAi::AiSelectResult(rules::PlayerInfo& seat, const rules::Card& card) {
    seat.InitHandCardsDic();
    const int seatIndex = seat.playerID;
    if (isPassSelectTrumpCard(seat, card)) {
        if (view) view->ShowChat(seatIndex, "SayingPass" + std::to_string(static_cast<int>(table.SelectRound) + 1));
        return false;
    }

    // The second pass may name the turned card's suit too.
    const CardSuit suit =
        table.SelectRound == rules::SelectRound::Round01 ? card.cardSuit : AiSelectBestTrumpCardInDic(seat);
    if (view) view->ShowSelectTrumpSuit(seatIndex, suit);
    table.trumpSuit = suit;
    table.hasTrumpCardPlayerIndex = seatIndex;
    if (view) {
        view->SetDealsPlayerNowIndex(seatIndex);
        view->Update_ContractsTaken(rules::IsUsSeat(seatIndex));
    }
    table.hasTrumpCard = true;
    return true;
}

}  // namespace players
