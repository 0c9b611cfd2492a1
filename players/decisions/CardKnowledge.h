#pragma once
// The public card knowledge every seat may consult, kept in the table state's two records: which seats
// have shown a void in a suit, and which cards of each suit have not left the table with a finished
// trick. The human's plays feed it exactly like the computer players'.
#include "rules/Card.h"
#include "rules/GameController.h"

namespace players {

class CardKnowledge {
public:
    // Records the table's plays into its knowledge.
    explicit CardKnowledge(rules::GameController& table) : table(table), records(&table) {}
    // Only asks: what a decision may read.
    explicit CardKnowledge(const rules::GameController& table) : table(table) {}

    // Seats 0..3, the four suits, nobody known void.
    void InitHandCardStatusMap();
    // What `playerIndex`'s card of `dropCardSuit`, just played into the trick, tells about its hand.
    void UpdateHandCardStatusMap(int playerIndex, rules::CardSuit dropCardSuit);
    // True when `playerIndex` is taken to hold no `cardSuit`: marked void, or every card of the suit
    // still out is one of the caller's own `ourCount`. Always true for TA, SA and Default.
    bool getPlayerIsNotHasCardSuit(int playerIndex, int ourCount, rules::CardSuit cardSuit) const;

    // Every suit's eight numbers, lowest rank first, ranked as trumps for the deal's trump suit.
    void InitLeaveCardsStatusMap();
    // The cards of the finished trick on the table leave their lists.
    void UpdateLeaveCardsStatusMap();
    // Number of the highest-ranked card of the suit still out; 0 when none is.
    int GetLeaveSuitCardNumberMax(rules::CardSuit cardSuit) const;
    // Number of the second-highest card still out; 0 when fewer than two are.
    int GetLeaveSuitCardNumberSeconds(rules::CardSuit cardSuit) const;

private:
    const std::vector<int>* LeaveList(rules::CardSuit cardSuit) const;

    rules::GameController& Records() const;

    const rules::GameController& table;
    rules::GameController* records = nullptr;
};

}  // namespace players
