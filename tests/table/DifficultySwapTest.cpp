// After two lost deals the partner's hand is quietly strengthened as play begins, by exchanging
// cards with the opponents. The exchanged cards must sit in their new hands exactly as dealt cards
// would: face down, fanned in their places, at the hand's size. With BELOTE_SHOTS_OUT naming a
// folder, the table is saved just before and just after the exchange.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "flow/table/CardInstance.h"
#include "flow/table/GameModule_Belote.h"
#include "flow/table/HandFan.h"
#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/components/Image.h"
#include "platform/sdl/SdlOffscreenPicture.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "shell/themes/SpriteManger.h"
#include "tests/table/TableFixture.h"

namespace flow_test {
namespace {

struct SwapCase {
    const char* name;
    platform::GameMode mode;
    std::uint64_t seed;
};

class DifficultySwapTest : public TableFixture, public testing::WithParamInterface<SwapCase> {
protected:
    void Shot(const std::string& name) {
        const char* folder = std::getenv("BELOTE_SHOTS_OUT");
        if (!folder) return;
        backend->SetDrawing(true);
        backend->Step(0);
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(platform::SaveDrawListPicture(backend->LastDrawList(), platform::CurrentScene().Screen(),
                                                  std::filesystem::path(folder) / (name + ".png")));
    }

    // What a card object shows and where, in its hand area.
    struct Placed {
        std::string card;
        int seat;
        platform::Vec3 position;
        float rotation;
        platform::Vec3 scale;
        bool face;
        bool operator==(const Placed&) const = default;
    };

    std::vector<Placed> Hands() const {
        std::vector<Placed> placed;
        for (int seat = 1; seat < 4; ++seat) {
            platform::Element* area = Table().HandArea(seat);
            for (std::size_t i = 0; area && i < area->ChildCount(); ++i) {
                const platform::Element& e = *area->Child(i);
                const auto* card = e.GetComponent<flow::CardInstance>();
                if (!card) continue;
                placed.push_back({card->card.Name(), seat, e.LocalPosition(), e.Rotation(), e.LocalScale(),
                                  card->isShowingCardFace});
            }
        }
        return placed;
    }
};

TEST_P(DifficultySwapTest, ExchangedCardsLookLikeTheHandTheyJoin) {
    const SwapCase c = GetParam();
    StartGame(c.mode, c.seed);
    rules::GameController::GetInstance().LoseStreaksNum = 2;
    ASSERT_TRUE(RunUntil([this] { return game->isPlay; }, 1200)) << "the deal never got ready";
    const std::vector<Placed> before = Hands();
    Shot(std::string(c.name) + "_before_exchange");
    humanActs = false;
    ASSERT_TRUE(RunUntil([this] { return game->stateName != "startGame"; }, 5));
    const std::vector<Placed> after = Hands();
    Shot(std::string(c.name) + "_after_exchange");

    ASSERT_EQ(before.size(), after.size());
    int moved = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(after[i].card + " in seat " + std::to_string(after[i].seat));
        // Slot i of a hand looks the same whichever card fills it.
        EXPECT_EQ(after[i].seat, before[i].seat);
        EXPECT_NEAR(after[i].position.x, before[i].position.x, 0.01f);
        EXPECT_NEAR(after[i].position.y, before[i].position.y, 0.01f);
        EXPECT_NEAR(after[i].rotation, before[i].rotation, 0.01f);
        EXPECT_NEAR(after[i].scale.x, before[i].scale.x, 0.001f);
        EXPECT_NEAR(after[i].scale.y, before[i].scale.y, 0.001f);
        EXPECT_FALSE(after[i].face) << "a computer player's card shows its face";
        if (after[i].card != before[i].card) ++moved;
    }
    EXPECT_GT(moved, 0) << "nothing was exchanged: pick a seed whose deal exchanges cards";

    // Each hand's list runs in the order the cards lie, or the hand visibly reshuffles the next time
    // it closes up behind a played card.
    for (int seat = 1; seat < 4; ++seat) {
        std::vector<std::string> lying, listed;
        for (const Placed& p : after)
            if (p.seat == seat) lying.push_back(p.card);
        for (const rules::Card& card : rules::PlayerController::GetInstance().GetPlayer(seat)->handCards)
            listed.push_back(card.Name());
        EXPECT_EQ(listed, lying) << "seat " << seat;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DifficultySwapTest,
                         testing::Values(SwapCase{"Belote", platform::GameMode::Belote, 5},
                                         SwapCase{"Coinche", platform::GameMode::Coinche, 14}),
                         [](const testing::TestParamInfo<SwapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace flow_test
