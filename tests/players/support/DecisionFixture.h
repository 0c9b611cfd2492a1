#pragma once
// A fresh app with four seats, and helpers that set up a position the way play would have reached
// it: hands, trump, finished tricks, known voids and the cards of the current trick.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "players/decisions/CardKnowledge.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "tests/players/support/CardText.h"
#include "tests/players/support/RecordingDecisionView.h"
#include "tests/support/FreshApp.h"

namespace players_test {

using Void = std::pair<int, rules::CardSuit>;

class DecisionFixture : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        rules::PlayerController::GetInstance().CreatePlayers();
    }

    static rules::GameController& Table() { return rules::GameController::GetInstance(); }
    static rules::PlayerInfo& Seat(int seat) { return *rules::PlayerController::GetInstance().GetPlayer(seat); }
    static players::CardKnowledge Knowledge() { return players::CardKnowledge(Table()); }

    // Gives `seat` exactly these cards, in this order, and rebuilds its per-suit view.
    static void Deal(int seat, std::string_view hand) {
        Seat(seat).handCards.clear();
        for (const auto& card : Cards(hand)) Seat(seat).AddHandCard(card);
        Seat(seat).InitHandCardsDic();
    }

    // Play begins with this trump: both records are fresh.
    static void StartPlay(rules::CardSuit trump) {
        Table().trumpSuit = trump;
        Knowledge().InitHandCardStatusMap();
        Knowledge().InitLeaveCardsStatusMap();
    }

    // These cards went with finished tricks.
    static void Gone(std::string_view cards) {
        auto& table = Table();
        const auto pending = table.cardsInDropPool;
        table.cardsInDropPool = Cards(cards);
        Knowledge().UpdateLeaveCardsStatusMap();
        table.cardsInDropPool = pending;
        table.hasBeenDropCardNum += static_cast<int>(Cards(cards).size());
    }

    static void MarkVoids(const std::vector<Void>& voids) {
        for (const auto& [seat, suit] : voids) Table().playerHandCardStatusMap[seat][suit] = true;
    }

    // The current trick: `cards` played in order, the first by `leader`, each landed.
    static void Trick(int leader, std::string_view cards) {
        int seat = leader;
        for (rules::Card card : Cards(cards)) {
            card.owner = seat;
            auto& table = Table();
            if (table.cardsInDropPool.empty()) table.leadCardSuit = card.cardSuit;
            table.cardsInDropPool.push_back(card);
            table.hasBeenDropCardNum += 1;
            table.UpdateMaxCardNow(card);
            seat = (seat + 1) % 4;
        }
    }

    RecordingDecisionView view;
};

}  // namespace players_test
