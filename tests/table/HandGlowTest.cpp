// The glow behind the human's hand in the human's turn: one strip along the fanned cards, which stays
// with the hand while a card is dragged out of it and closes up again when the card comes back.
// With BELOTE_SHOTS_OUT naming a folder, the mid-drag table is saved as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "flow/game/AutoPlayer.h"
#include "flow/table/CardInstance.h"
#include "flow/table/GameModule_Belote.h"
#include "flow/table/TableRound.h"
#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/components/Image.h"
#include "platform/sdl/SdlOffscreenPicture.h"
#include "shell/themes/SpriteManger.h"
#include "tests/table/TableFixture.h"

namespace flow_test {
namespace {

class HandGlowTest : public TableFixture {
protected:
    // The glow picture each card of the hand shows, left to right; "" for none.
    std::vector<std::string> Strip(const flow::CardInstance* leaveOut = nullptr) const {
        std::vector<std::string> strip;
        platform::Element* hand = Table().HandArea(0);
        for (std::size_t i = 0; hand && i < hand->ChildCount(); ++i) {
            const auto* card = hand->Child(i)->GetComponent<flow::CardInstance>();
            if (card && card != leaveOut) strip.push_back(GlowOf(*card));
        }
        return strip;
    }

    static std::string GlowOf(const flow::CardInstance& card) {
        platform::Element* glow = card.GetElement().FindChild("BackGlow");
        if (!glow || !glow->ActiveInHierarchy()) return "";
        const platform::Sprite& shown = glow->GetComponent<platform::Image>()->GetSprite();
        for (const char* name :
             {"CardBackLight_Left", "CardBackLight_Middle", "CardBackLight_Right", "CardBackLight_Single"})
            if (shown == themes::SpriteManger::GetInterfaceSprite(name)) return name;
        return "?";
    }

    static std::vector<std::string> WholeStrip(std::size_t cards) {
        if (cards == 1) return {"CardBackLight_Single"};
        std::vector<std::string> strip(cards, "CardBackLight_Middle");
        strip.front() = "CardBackLight_Left";
        strip.back() = "CardBackLight_Right";
        return strip;
    }

    void Shot(const std::string& name) {
        const char* folder = std::getenv("BELOTE_SHOTS_OUT");
        if (!folder) return;
        backend->SetDrawing(true);
        backend->Step();
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(platform::SaveDrawListPicture(backend->LastDrawList(), platform::CurrentScene().Screen(),
                                                  std::filesystem::path(folder) / (name + ".png")));
    }
};

TEST_F(HandGlowTest, TheStripStaysWithTheHandWhileACardIsDragged) {
    StartGame(platform::GameMode::Belote, 91);
    ASSERT_TRUE(RunUntil(
        [this] { return game->Round() && game->Round()->WaitingForHumanCard() && Table().HandAcceptsTouches(); },
        1200));
    humanActs = false;
    const std::size_t cards = Strip().size();
    ASSERT_GE(cards, 3u);
    ASSERT_EQ(Strip(), WholeStrip(cards));

    // The rightmost legal card: its glow piece is an end of the strip whenever it can be.
    const auto legal = game->Round()->Driver().Next().legal;
    flow::CardInstance* dragged = Table().FindCard(legal.back());
    ASSERT_NE(dragged, nullptr);
    const auto at = flow::AutoPlayer::TouchPoint(flow::CardInstance::ObjectName(legal.back()));
    ASSERT_TRUE(at.has_value());
    const platform::Vec2 above{at->x, 520};  // well above the hand, not let go
    backend->PointerDown(backend->CanvasToWindow(*at));
    backend->Step();
    for (int i = 1; i <= 6; ++i) {
        backend->PointerMove(backend->CanvasToWindow(*at + (above - *at) * (static_cast<float>(i) / 6)));
        backend->Step();
    }
    backend->StepFrames(40);  // the rest of the hand has closed up
    Shot("hand_glow_mid_drag");

    EXPECT_EQ(GlowOf(*dragged), "") << "the glow went up with the dragged card";
    EXPECT_EQ(Strip(dragged), WholeStrip(cards - 1)) << "the strip behind the rest of the hand is broken";

    // Let go over the hand: the card goes back and the strip is whole again.
    const platform::Vec2 back{at->x, 150};
    backend->PointerMove(backend->CanvasToWindow(back));
    backend->Step();
    backend->PointerUp(backend->CanvasToWindow(back));
    backend->StepFrames(40);
    EXPECT_EQ(dragged->GetElement().Parent(), Table().HandArea(0));
    EXPECT_EQ(Strip(), WholeStrip(cards));
}

}  // namespace
}  // namespace flow_test
