/*
 * Decides a computer seat's bid by comparing trump points with kTrumpWorthTaking. AiSelectResult
 * rebuilds the per-suit view, runs the pass test, and then takes the turned suit or names the best
 * one. Both helpers read that view, so calling them directly requires it to be current.
 */
#include "players/decisions/TrumpSelectionAi.h"

#include <algorithm>

#include "players/decisions/HandValue.h"

namespace players {

using rules::CardSuit;
using rules::GameController;

bool TrumpSelectionAi::isPassSelectTrumpCard(const rules::PlayerInfo& seat, const rules::Card& card) const {
    if (table.SelectRound == rules::SelectRound::Round01) {
        const auto* sameSuit = seat.handCardInfoDic.Find(card.cardSuit);
        const int held = sameSuit ? TrumpPointsOf(*sameSuit) : 0;
        // The turned card counts as if already held: a jack in hand with the 9 turned gives 20 +
        // 14 = 34 and takes, while jack and ace give 31 and pass.
        return held + GameController::TrumpCardValueMap[card.number] < kTrumpWorthTaking;
    }
    int best = 0;
    for (const auto& [suit, cards] : seat.handCardInfoDic) best = std::max(best, TrumpPointsOf(cards));
    return best < kTrumpWorthTaking;
}

CardSuit TrumpSelectionAi::AiSelectBestTrumpCardInDic(const rules::PlayerInfo& seat) {
    CardSuit bestSuit = CardSuit::Default;
    // Starting below zero lets even a suit whose ranks sum to 0 replace Default.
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

rules::AuctionCall TrumpSelectionAi::AiSelectResult(rules::PlayerInfo& seat, const rules::Card& card) const {
    seat.InitHandCardsDic();
    if (isPassSelectTrumpCard(seat, card)) return rules::AuctionCall::Pass();
    // The second pass may name the turned card's suit too.
    if (table.SelectRound == rules::SelectRound::Round01) return rules::AuctionCall::Take(card.cardSuit);
    return rules::AuctionCall::NameSuit(AiSelectBestTrumpCardInDic(seat));
}

}  // namespace players
