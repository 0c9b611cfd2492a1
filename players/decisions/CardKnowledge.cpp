/*
 * Works out from the played cards which suits a seat has shown it lacks and which numbers of each
 * suit are still left. The Init methods fill the two maps, the Update methods change them as cards
 * fall, and the queries read them through table. The trump suit must be known before
 * InitLeaveCardsStatusMap runs, because it decides the order of that suit's list. The lists stay
 * sorted from lowest to highest rank, which the last two queries rely on.
 */
#include "players/decisions/CardKnowledge.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/core/Log.h"

namespace players {

using rules::CardSuit;
using rules::GameController;

// Changes to the maps go through here and need records to be set; the queries read table instead
// and do without it.
GameController& CardKnowledge::Records() const {
    assert(records && "knowledge recorded through a read-only view of the table");
    return *records;
}

void CardKnowledge::InitHandCardStatusMap() {
    Records().playerHandCardStatusMap.clear();
    for (int seat = 0; seat < 4; ++seat) {
        auto& suits = Records().playerHandCardStatusMap[seat];
        for (CardSuit suit : rules::kRealSuits) suits[suit] = false;
    }
}

void CardKnowledge::UpdateHandCardStatusMap(int playerIndex, CardSuit dropCardSuit) {
    assert(playerIndex >= 0 && playerIndex <= 3 && "hand-card status asked for a seat outside 0..3");
    const CardSuit lead = table.leadCardSuit;
    if (!rules::IsRealSuit(lead)) {
        // The card is recorded after it reached the table, which always sets the lead.
        platform::LogError("Player" + std::to_string(playerIndex) + "'s card is recorded with no suit led");
        return;
    }
    // Following suit proves nothing about what else the seat holds, so no mark changes. With
    // hearts led and spades trump, a club marks the seat as out of both hearts and spades.
    if (dropCardSuit == lead) return;
    auto& suits = Records().playerHandCardStatusMap[playerIndex];
    suits[lead] = true;
    // Not trumping shows no trump, even when the partner held the trick and trumping was not due.
    if (dropCardSuit != table.trumpSuit) suits[table.trumpSuit] = true;
}

bool CardKnowledge::getPlayerIsNotHasCardSuit(int playerIndex, int ourCount, CardSuit cardSuit) const {
    if (!rules::IsRealSuit(cardSuit)) return true;

    const auto seat = table.playerHandCardStatusMap.find(playerIndex);
    if (seat != table.playerHandCardStatusMap.end()) {
        const auto mark = seat->second.find(cardSuit);
        if (mark != seat->second.end() && mark->second) return true;
    }

    // Without a mark, the count decides: if the cards of the suit still out all lie in our own
    // hand, no other seat can have one. The trick's cards are subtracted because they are expected
    // to be still in the list, so this has to be asked before UpdateLeaveCardsStatusMap takes them
    // out. With 5 in the list, 2 in the trick and ourCount 3, the answer is true.
    const std::vector<int>* leave = LeaveList(cardSuit);
    const int inTrick =
        static_cast<int>(std::count_if(table.cardsInDropPool.begin(), table.cardsInDropPool.end(),
                                       [&](const rules::Card& card) { return card.cardSuit == cardSuit; }));
    const int outstanding = (leave ? static_cast<int>(leave->size()) : 0) - inTrick;
    return outstanding == ourCount;
}

void CardKnowledge::InitLeaveCardsStatusMap() {
    Records().leaveCardsStatusMap.clear();
    for (CardSuit suit : rules::kRealSuits) {
        const rules::NumberTable& rank =
            suit == table.trumpSuit ? GameController::TrumpCardRule : GameController::NormalCardRule;
        std::vector<int> numbers(8, 0);
        // Each number goes to the slot of its rank less one, so rank 1 comes first and rank 8
        // last. This needs the rule table to give the numbers 7 to 14 the ranks 1 to 8, each once.
        for (int number = 7; number <= 14; ++number) numbers[static_cast<std::size_t>(rank[number] - 1)] = number;
        Records().leaveCardsStatusMap[suit] = std::move(numbers);
    }
}

void CardKnowledge::UpdateLeaveCardsStatusMap() {
    for (const rules::Card& card : table.cardsInDropPool) {
        auto list = Records().leaveCardsStatusMap.find(card.cardSuit);
        if (list == Records().leaveCardsStatusMap.end()) continue;
        auto number = std::find(list->second.begin(), list->second.end(), card.number);
        // Erasing keeps the rank order of the rest, and a number already gone is skipped, so a
        // second run over the same cards changes nothing.
        if (number != list->second.end()) list->second.erase(number);
    }
}

const std::vector<int>* CardKnowledge::LeaveList(CardSuit cardSuit) const {
    const auto list = table.leaveCardsStatusMap.find(cardSuit);
    return list == table.leaveCardsStatusMap.end() ? nullptr : &list->second;
}

int CardKnowledge::GetLeaveSuitCardNumberMax(CardSuit cardSuit) const {
    const std::vector<int>* leave = LeaveList(cardSuit);
    // The back is the highest by rank, which need not be the highest number; 0 means none is left.
    return leave && !leave->empty() ? leave->back() : 0;
}

int CardKnowledge::GetLeaveSuitCardNumberSeconds(CardSuit cardSuit) const {
    const std::vector<int>* leave = LeaveList(cardSuit);
    // Also 0 when just one card of the suit is left.
    return leave && leave->size() >= 2 ? (*leave)[leave->size() - 2] : 0;
}

}  // namespace players
