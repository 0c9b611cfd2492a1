#pragma once
// A fresh app with the four seats created and every rules hook connected to a recording fake.
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "tests/rules/RecordingFakes.h"
#include "tests/support/FreshApp.h"

namespace rules_test {

class RulesFixture : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        rules::PlayerController::GetInstance().CreatePlayers();
        auto& table = Table();
        table.SetFlagSink(&flags);
        table.SetTableView(&view);
        table.SetScoreSheet(&sheet);
        table.SetStatsRecorder(&stats);
    }

    static rules::GameController& Table() { return rules::GameController::GetInstance(); }
    static rules::PlayerInfo& Seat(int seat) { return *rules::PlayerController::GetInstance().GetPlayer(seat); }

    // Gives `seat` exactly these cards, in this order.
    static void Deal(int seat, std::string_view hand) {
        Seat(seat).handCards.clear();
        for (const auto& card : Cards(hand)) Seat(seat).AddHandCard(card);
    }

    // Puts a card on the table as if `seat` had played it and it had landed.
    static void Land(int seat, std::string_view card) {
        auto& table = Table();
        rules::Card played = C(card, seat);
        if (table.cardsInDropPool.empty()) table.leadCardSuit = played.cardSuit;
        table.cardsInDropPool.push_back(played);
        table.hasBeenDropCardNum += 1;
        table.UpdateMaxCardNow(played);
    }

    RecordingFlags flags;
    RecordingTableView view;
    RecordingScoreSheet sheet;
    RecordingStats stats;
};

}  // namespace rules_test
