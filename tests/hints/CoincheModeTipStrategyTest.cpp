// The hall's Coinche hint: who sees it, how it unfolds and folds, and that a dismissal is for good.
#include <gtest/gtest.h>

#include <optional>

#include "app/GameServices.h"
#include "platform/core/AppContext.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "players/hints/CoincheModeTipStrategy.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "shell/screens/HallModule.h"
#include "shell/settings/GameData.h"
#include "shell/settings/PlayPrefConstant.h"
#include "shell/ui/UIManager.h"
#include "tests/support/HeadlessApp.h"

namespace {

using players::CoincheModeTipStrategy;

class CoincheModeTipStrategyTest : public testing_support::HeadlessApp {
protected:
    // The base fixture has to set up the app before the game services are connected to it.
    void SetUp() override {
        HeadlessApp::SetUp();
        app::ConnectGameServices({std::string("en"), false});
    }
    // An empty newPlayerKey leaves the preference unset, which is a different case from a stored
    // 0. Nothing is erased here: passing false for dismissed relies on the store having no
    // dismissal yet.
    static void Player(std::optional<int> newPlayerKey, bool dismissed, int coincheGames) {
        platform::PreferenceStore& store = platform::Preferences();
        if (newPlayerKey) store.SetInt(shell::PlayPrefConstant::IsNewPlayer, *newPlayerKey);
        if (dismissed) store.SetInt(shell::StoredKeys::HasTipCoinche, 1);
        progress::PlayerStatsInfo::Coinche().gamePlay = coincheGames;
    }
    // Adding 0.5 rounds to the nearest whole frame before the cast cuts off the fraction: 0.5
    // seconds gives 30.5, so 30 frames.
    void Seconds(double seconds) { backend->StepFrames(static_cast<int>(seconds * 60 + 0.5), 1.0 / 60); }
    // Builds a bare stand-alone hint that starts hidden, so if it is active later, ShowTipCoinche
    // made it so.
    platform::Element& Hint() {
        platform::Element* hint = platform::CurrentScene().UICanvasRoot().CreateChild("GameModeSettingTips#");
        hint->SetActive(false);
        return *hint;
    }
};

// One player's stored history and whether that player should get the hint; the name becomes part
// of the test's name.
struct WhoCase {
    const char* name;
    std::optional<int> newPlayerKey;
    bool dismissed;
    int coincheGames;
    bool tipped;
};

class WhoSeesIt : public CoincheModeTipStrategyTest, public testing::WithParamInterface<WhoCase> {};

TEST_P(WhoSeesIt, OnlyAReturningPlayerWhoNeverPlayedCoincheAndNeverDismissedIt) {
    const WhoCase c = GetParam();
    Player(c.newPlayerKey, c.dismissed, c.coincheGames);
    // The rule and the display are checked separately, so a hint that ignores shouldTipCoinche
    // would fail on the second expectation.
    EXPECT_EQ(CoincheModeTipStrategy::shouldTipCoinche(), c.tipped);
    platform::Element& hint = Hint();
    CoincheModeTipStrategy::ShowTipCoinche(hint);
    EXPECT_EQ(hint.ActiveSelf(), c.tipped);
}

// Each row after Returning changes one field of it, so every refusal is traced to a single cause:
// no stored key, a stored 0, two Coinche games played, or a dismissal.
INSTANTIATE_TEST_SUITE_P(Players, WhoSeesIt,
                         testing::Values(WhoCase{"Returning", 1, false, 0, true},
                                         WhoCase{"NeverCounted", std::nullopt, false, 0, false},
                                         WhoCase{"StillNew", 0, false, 0, false},
                                         WhoCase{"PlayedCoinche", 1, false, 2, false},
                                         WhoCase{"Dismissed", 1, true, 0, false}),
                         [](const testing::TestParamInfo<WhoCase>& info) { return info.param.name; });

TEST_F(CoincheModeTipStrategyTest, UnfoldsSidewaysAndFoldsAwayForGood) {
    Player(1, false, 0);
    platform::Element& hint = Hint();
    CoincheModeTipStrategy::ShowTipCoinche(hint);
    ASSERT_TRUE(hint.ActiveSelf());
    // The hint is active at once but has no width yet; full height with zero width is what makes
    // it open sideways.
    EXPECT_FLOAT_EQ(hint.LocalScale().x, 0);
    EXPECT_FLOAT_EQ(hint.LocalScale().y, 1);
    // The extra 0.05 seconds is three frames, so that the animation has surely ended before the
    // scale is read.
    Seconds(CoincheModeTipStrategy::kFoldSeconds + 0.05);
    EXPECT_FLOAT_EQ(hint.LocalScale().x, 1);

    CoincheModeTipStrategy::OffTipCoinche(hint);
    // The dismissal is stored when folding begins, so it holds even if the animation never
    // finishes.
    EXPECT_TRUE(platform::Preferences().HasKey(shell::StoredKeys::HasTipCoinche));
    EXPECT_TRUE(hint.ActiveSelf()) << "folds first, then hides";
    Seconds(CoincheModeTipStrategy::kFoldSeconds + 0.05);
    EXPECT_FALSE(hint.ActiveSelf());
    EXPECT_FLOAT_EQ(hint.LocalScale().x, 0);

    // The next visit to the hall: nothing.
    CoincheModeTipStrategy::ShowTipCoinche(hint);
    EXPECT_FALSE(hint.ActiveSelf());
}

// Pressing settings while the hint is hidden is no dismissal: the hint may still come later.
TEST_F(CoincheModeTipStrategyTest, TheSettingsButtonWithoutAHintStoresNothing) {
    // Three Coinche games played keep the hint hidden, which sets up a press of settings with
    // nothing to dismiss.
    Player(1, false, 3);
    platform::Element& hint = Hint();
    CoincheModeTipStrategy::ShowTipCoinche(hint);
    CoincheModeTipStrategy::OffTipCoinche(hint);
    EXPECT_FALSE(platform::Preferences().HasKey(shell::StoredKeys::HasTipCoinche));
    // With the game count back at 0, a stored dismissal would be the one thing left to block the
    // hint, so a true result shows that none was kept.
    progress::PlayerStatsInfo::Coinche().gamePlay = 0;
    EXPECT_TRUE(CoincheModeTipStrategy::shouldTipCoinche());
}

// The hall shows it when it starts and folds it when settings is pressed, through the same rules.
TEST_F(CoincheModeTipStrategyTest, TheHallShowsItOnceAndSettingsPutsItAway) {
    // Stored before the module loads, because the hall decides about the hint as it starts.
    Player(1, false, 0);
    ui::UIManager& modules = ui::UIManager::GetInstance();
    modules.LoadModule(shell::HallModule::ModuleName, ui::CanvasType::GameCanvas);
    // The cast gives null both when no module is found and when it has another type, which the
    // assertion below catches before hall is used.
    auto* hall = dynamic_cast<shell::HallModule*>(modules.FindModule(shell::HallModule::ModuleName));
    ASSERT_NE(hall, nullptr);
    Seconds(0.5);
    EXPECT_TRUE(hall->CoincheTipShown());
    ASSERT_TRUE(backend->TapNamed("SettingBtn#"));
    Seconds(0.5);
    EXPECT_FALSE(hall->CoincheTipShown());
    // The default of 0 applies to a missing key, so reading 1 proves that the tap on the button
    // stored the dismissal.
    EXPECT_EQ(platform::Preferences().GetInt(shell::StoredKeys::HasTipCoinche, 0), 1);
}

}  // namespace
