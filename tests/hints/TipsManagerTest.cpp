/*
 * Follows the single on-screen hint through its life: requested from the TipsManager singleton,
 * moved and faded as frames pass, then gone so that another can be shown. Tests step frames and
 * read the hint's element for its parent canvas, position, opacity and text.
 */
#include <gtest/gtest.h>

#include "app/GameServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Text.h"
#include "players/hints/TipsManager.h"
#include "shell/settings/GameConst.h"
#include "tests/support/HeadlessApp.h"

namespace {

using players::TipsManager;

class TipsManagerTest : public testing_support::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        app::ConnectGameServices({std::string("en"), false});
    }
    // Real seconds pass with the frames; the hints run on real time.
    void Seconds(double seconds) { backend->StepFrames(static_cast<int>(seconds * 60 + 0.5), 1.0 / 60); }
    // Returns an empty string when there is no hint or it has no label, so a caller can compare
    // texts without checking for null.
    static std::string ShownText() {
        platform::Element* hint = TipsManager::GetInstance().tipsTextObj();
        platform::Element* label = hint ? hint->FindChild("TipText#") : nullptr;
        return label ? label->GetComponent<platform::Text>()->GetText() : "";
    }
};

TEST_F(TipsManagerTest, ATimedHintSlidesInHoldsAndGoes) {
    TipsManager& tips = TipsManager::GetInstance();
    tips.ShowNormalTips(2.5, "NOADS");
    ASSERT_TRUE(tips.IsShowing());
    EXPECT_EQ(tips.tipsTextObj()->Parent(), &platform::CurrentScene().UICanvasRoot());
    EXPECT_NE(ShownText(), "");
    EXPECT_NE(ShownText(), "Not Found");

    // Only one hint at a time: a second request while one shows changes nothing.
    const std::string first = ShownText();
    tips.ShowNormalTips(2.5, "ADTips");
    EXPECT_EQ(ShownText(), first);

    // After 78 frames the slide is over, with the hint at its resting height and fully opaque.
    Seconds(1.3);
    EXPECT_FLOAT_EQ(tips.tipsTextObj()->AnchoredPosition().y, TipsManager::kRestY);
    EXPECT_FLOAT_EQ(tips.tipsTextObj()->GetComponent<platform::FadeGroup>()->Alpha(), 1);
    Seconds(2.4);
    // At 3.7 seconds in all the hint is still up, and by 4.5 it must be gone: the 2.5 seconds
    // asked for do not include the slide or the fade.
    EXPECT_TRUE(tips.IsShowing());
    Seconds(0.8);  // the hold ends, then half a second of fading out
    EXPECT_FALSE(tips.IsShowing());

    // The manager takes requests again once the earlier hint has gone.
    tips.ShowNormalTips(2.5, "ADTips");
    EXPECT_TRUE(tips.IsShowing());
}

TEST_F(TipsManagerTest, TheHintsSwitchAndTheLayerChoice) {
    TipsManager& tips = TipsManager::GetInstance();
    // With the switch off, a request is dropped and not kept for later.
    shell::GameConst::GetInstance().tipsOpen = false;
    tips.ShowNormalTips(2.5, "NOADS");
    EXPECT_FALSE(tips.IsShowing());

    shell::GameConst::GetInstance().tipsOpen = true;
    tips.ShowYourTurnTips("HintYouTrun");
    ASSERT_TRUE(tips.IsShowing());
    // The your-turn hint hangs under the game canvas, unlike the timed one, which goes under the
    // UI canvas.
    EXPECT_EQ(tips.tipsTextObj()->Parent(), &platform::CurrentScene().GameCanvasRoot());
    Seconds(30);
    EXPECT_TRUE(tips.IsShowing()) << "the your-turn hint stays until closed";
    // Closing starts the fade, so IsShowing stays true until it ends; 0.6 seconds is just enough
    // to cover it.
    tips.CloseTips();
    EXPECT_TRUE(tips.IsShowing()) << "still fading out";
    Seconds(0.6);
    EXPECT_FALSE(tips.IsShowing());
}

}  // namespace
