/*
 * The tween shortcuts are run on a real headless loop against one card with an image, and the
 * values are read back from the card once the time is up. Tweens advance with the game clock
 * during backend steps, so a shortcut by itself just starts the movement. They are registered
 * under their element, which lets them be counted, stopped and ended with it.
 */
#include <gtest/gtest.h>

#include "platform/engine/ElementTweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Image.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/time/MainLoop.h"
#include "platform/time/TweenManager.h"
#include "tests/support/HeadlessApp.h"

using namespace platform;

namespace {

class ElementTweens : public testing_support::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        card = CurrentScene().GameCanvasRoot().CreateChild("Card");
        image = card->AddComponent<Image>();
    }
    Element* card = nullptr;
    Image* image = nullptr;
};

TEST_F(ElementTweens, EachShortcutReachesItsEndValueOnTheGameClock) {
    MainLoop().Clock().SetTimeFactor(2);  // one real second is two game seconds
    MoveTo(*card, {300, 200}, 1);
    RotateTo(*card, 90, 1);
    ScaleTo(*card, 1.5f, 1);
    SizeTo(*card, {40, 60}, 1);
    ColorTo(*image, Color(1, 0, 0, 1), 1);
    image->SetFillMethod(FillMethod::Horizontal);
    FillTo(*image, 0.25f, 1);
    // 15 frames are 0.25 real seconds, or 0.5 on the doubled clock. The wide bounds prove it is
    // under way without fixing the easing curve.
    backend->StepFrames(15, 1.0 / 60);  // half a game second in
    EXPECT_GT(card->Rotation(), 5);
    EXPECT_LT(card->Rotation(), 85);
    // 35 frames in all make about 1.17 game seconds, past the end of the one second tweens.
    backend->StepFrames(20, 1.0 / 60);
    EXPECT_NEAR(card->WorldPosition().x, 300, 1e-3);
    EXPECT_NEAR(card->WorldPosition().y, 200, 1e-3);
    EXPECT_FLOAT_EQ(card->Rotation(), 90);
    EXPECT_EQ(card->LocalScale(), Vec3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(card->SizeDelta(), Vec2(40, 60));
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
}

TEST_F(ElementTweens, FadePrefersTheFadeGroup) {
    auto* group = card->AddComponent<FadeGroup>();
    FadeTo(*card, 0.2f, 0.5);
    backend->StepFrames(60);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.2f);
    // Only one of the two may fade: alphas multiply when drawn, so fading both to 0.2 would show
    // 0.04.
    EXPECT_FLOAT_EQ(image->Alpha(), 1);
}

TEST_F(ElementTweens, TweensDieQuietlyWithTheirElementAndStopByElement) {
    bool completed = false;
    LocalMoveTo(*card, {500, 0, 0}, 1).OnComplete([&] { completed = true; });
    FadeTo(*image, 0, 1);
    // The fade was given the image, yet it counts under the card that carries it.
    EXPECT_EQ(Tweens().ActiveCount(card), 2);
    backend->Step();
    card->Destroy();
    backend->StepFrames(90);  // would touch freed memory if the tweens lived on
    // Being cut off by destruction is not completion, so the callback must stay silent.
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens().ActiveCount(), 0);

    Element* other = CurrentScene().GameCanvasRoot().CreateChild("Other");
    ScaleTo(*other, 2, 1);
    // Kill returns how many tweens it stopped.
    EXPECT_EQ(Tweens().Kill(other), 1);
}

}  // namespace
