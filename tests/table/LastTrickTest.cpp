// The eighth trick plays itself, also when the human won the seventh and leads it: the human is
// never asked, and the four last cards come 1.2 s apart.
#include <gtest/gtest.h>

#include "flow/table/GameModule_Belote.h"
#include "rules/GameController.h"
#include "tests/table/TableFixture.h"

namespace flow_test {
namespace {

class LastTrick : public TableFixture {};

TEST_F(LastTrick, TheHumanLeadingTheEighthTrickIsNotAsked) {
    StartGame(platform::GameMode::Belote, 3);
    constexpr double Frame = 1.5 / 60 + 1e-6;  // one frame of game time at normal speed
    bool humanLed = false;
    // Who leads the eighth trick depends on the deal, so up to 30 are played until the human does.
    for (int deal = 0; deal < 30 && !humanLed; ++deal) {
        ASSERT_TRUE(RunUntil([this] { return game->stateName == "inGame"; }, 600)) << "deal " << deal;
        // Compared as a difference, so cards from earlier deals do not count.
        const int cardsBefore = humanCards;
        struct Drop {
            double at;
            int seat;
        };
        std::vector<Drop> drops;
        int counted = Table().DroppedCount();
        ASSERT_TRUE(RunUntil(
            [&] {
                const rules::GameController& table = rules::GameController::GetInstance();
                // A changed count marks a new card; the pool must also hold one, since back() on
                // an empty container is undefined.
                if (Table().DroppedCount() != counted && !table.cardsInDropPool.empty()) {
                    counted = Table().DroppedCount();
                    drops.push_back({GameTime(), table.cardsInDropPool.back().owner});
                }
                return game->stateName == "settleScore";
            },
            1200))
            << "stuck in " << game->stateName;
        // A full deal is 32 cards, and the size test guards the index. Seven tricks of four take 0
        // to 27, so drops[28] opens the eighth.
        if (drops.size() == 32 && drops[28].seat == 0) {
            humanLed = true;
            EXPECT_EQ(humanCards - cardsBefore, 7) << "the human was asked for a card of the eighth trick";
            // Seats 1, 2 and 3 follow at 29, 30 and 31; each gap may be off by two frames, about
            // 0.05 s.
            for (int i = 29; i < 32; ++i) {
                EXPECT_NEAR(drops[i].at - drops[i - 1].at, 1.2, 2 * Frame) << "card " << i;
                EXPECT_EQ(drops[i].seat, i - 28) << "the last trick goes round from the human";
            }
        }
        ASSERT_TRUE(RunUntil([this] { return game->stateName == "nextGame" || game->stateName == "newGame"; }, 600));
        // The seed changes with the deal number: 104 after deal 4.
        if (game->stateName == "newGame") StartGame(platform::GameMode::Belote, 100 + deal);
    }
    EXPECT_TRUE(humanLed) << "the human never led an eighth trick";
}

}  // namespace
}  // namespace flow_test
