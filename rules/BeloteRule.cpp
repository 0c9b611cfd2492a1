/*
 * Decides whether a card just played announces a belote or a rebelote, and books the points and
 * the statistic. Check relies on the card having left the hand and on the table's count of played
 * cards already including it.
 */
#include "rules/BeloteRule.h"

#include "rules/GameController.h"
#include "rules/PlayerInfo.h"
#include "rules/RoundStatsRecorder.h"

namespace rules {

bool BeloteRule::Qualifies(const Card& card, CardSuit trumpSuit, int cardsPlayedIncludingThis) {
    // Seven tricks of four cards make 28, so a card of the eighth trick announces nothing, not
    // even a rebelote.
    const bool beforeLastTrick = cardsPlayedIncludingThis >= 1 && cardsPlayedIncludingThis <= 28;
    const bool kingOrQueen = card.number == 12 || card.number == 13;
    const bool ofTrump = trumpSuit == CardSuit::TA || card.cardSuit == trumpSuit;
    return beforeLastTrick && kingOrQueen && ofTrump;
}

BeloteCall BeloteRule::Check(PlayerInfo& seat, const Card& card, GameController& table) {
    if (!Qualifies(card, table.trumpSuit, table.hasBeenDropCardNum)) return BeloteCall::None;
    const CardSuit suit = card.cardSuit;

    // A suit has no entry before its belote, true while the rebelote is awaited and false
    // afterwards. This test comes first because at the second card the other one is no longer in
    // the hand.
    auto announced = seat.CallBeloteMap.find(suit);
    if (announced != seat.CallBeloteMap.end() && announced->second) {
        announced->second = false;
        return BeloteCall::Rebelote;
    }

    // The pair is held when the other card of it is still in the hand: the played one just left it.
    const int otherNumber = card.number == 12 ? 13 : 12;
    if (!seat.HasHandCard(Card::Make(suit, otherNumber))) return BeloteCall::None;

    seat.CallBeloteMap[suit] = true;
    int& groupBelote = table.BeloteScoreOf(seat.GetGroup());
    groupBelote += kBelotePoints;
    // Entries stay after the rebelote, so the size counts the seat's belotes; the fourth brings
    // 80, which is replaced by 100.
    if (seat.CallBeloteMap.size() == 4) groupBelote = kFourBelotesPoints;
    if (seat.playerID == 0) {
        if (RoundStatsRecorder* stats = table.GetStatsRecorder()) stats->Update_BeloteRebelote();
    }
    return BeloteCall::Belote;
}

bool BeloteRule::HumanTurnTakesLonger(const Card& card, CardSuit trumpSuit, int cardsPlayedIncludingThis,
                                      BeloteCall call) {
    // A lone trump king or queen also counts here, although its call is None.
    return Qualifies(card, trumpSuit, cardsPlayedIncludingThis) && call != BeloteCall::Rebelote;
}

}  // namespace rules
