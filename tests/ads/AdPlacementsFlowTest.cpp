// The ads at their places in a game played through the screens, over the simulated service: the
// hall's banner once an interstitial is ready, the score sheet's and the game over's, the in-game
// menu's home button above it, the interstitials of the score sheet and of leaving a game. With
// BELOTE_SHOTS_OUT naming a folder, the banner, an interstitial and a rewarded countdown are saved
// as pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/GameEndings.h"
#include "app/StartScreens.h"
#include "flow/game/AutoPlayer.h"
#include "platform/core/AnalyticsSink.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Text.h"
#include "platform/sdl/SdlOffscreenPicture.h"
#include "progress/ending/GameOverModule.h"
#include "progress/ending/SettlementScoreModule.h"
#include "services/ads/AdPlacements.h"
#include "shell/localization/LanguageService.h"
#include "shell/screens/HallModule.h"
#include "shell/settings/GameData.h"
#include "shell/settings/PlayPrefConstant.h"
#include "shell/settings/UsDateTime.h"
#include "shell/ui/UIManager.h"
#include "tests/ads/AdsFixture.h"
#include "tests/table/TableFixture.h"

namespace ads_test {
namespace {

constexpr double kLoad = platform::SimulatedAdService::kLoadSeconds + 0.2;

float Bottom(const platform::Element& element) {
    float bottom = 1e9f;
    for (const platform::Vec2& corner : element.WorldCorners()) bottom = std::min(bottom, corner.y);
    return bottom;
}

float Top(const platform::Element& element) {
    float top = -1e9f;
    for (const platform::Vec2& corner : element.WorldCorners()) top = std::max(top, corner.y);
    return top;
}

// An interstitial is due: the rating prompt has come once and the last ready report is old.
void MakeInterstitialDue() {
    platform::Preferences().SetInt(shell::StoredKeys::ShowRateDialogCount, 1);
    const std::time_t then = std::time(nullptr) - 120;
    std::tm local{};
    localtime_r(&then, &local);
    platform::Preferences().SetString(shell::StoredKeys::LastShowInterstitialTime, shell::FormatUsDateTime(local));
}

std::vector<std::string> AdEvents() {
    std::vector<std::string> ads;
    for (const std::string& event : TakeAdEvents())
        if (event.rfind("AD-", 0) == 0) ads.push_back(event);
    return ads;
}

class AdPlacements : public flow_test::TableFixture, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        language = GetParam();
        TableFixture::SetUp();
        platform::AnalyticsSink::SetFileEnabled(true);
        AddSimulatedAdClient(service);
        app::ConnectGameEndings(*game, true);
        app::ConnectStartScreens(*game, true);
    }

    static bool Shown(const char* module) {
        ui::UIModuleBase* found = ui::UIManager::GetInstance().FindModule(module);
        return found && found->GetElement().ActiveSelf();
    }
    bool Tap(const std::string& name) {
        const auto at = flow::AutoPlayer::TouchPoint(name);
        if (!at) return false;
        backend->TapCanvas(*at);
        return true;
    }
    void Wait(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    bool BannerShown() const { return service->Banner() && service->Banner()->ActiveInHierarchy(); }
    platform::Element& Named(const char* name) const {
        platform::Element* found = platform::HeadlessBackend::FindNamed(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    void CloseInterstitialAfterItsFiveSeconds(const char* shot = nullptr) {
        ASSERT_TRUE(service->ShowingFullScreenAd());
        EXPECT_FALSE(flow::AutoPlayer::TouchPoint("SampleAdClose").has_value());
        backend->StepUntil([] { return flow::AutoPlayer::TouchPoint("SampleAdClose").has_value(); }, 6);
        if (shot) Shot(shot);
        ASSERT_TRUE(Tap("SampleAdClose"));
        EXPECT_FALSE(service->ShowingFullScreenAd());
    }
    void Shot(const std::string& what) {
        const char* folder = std::getenv("BELOTE_SHOTS_OUT");
        if (!folder) return;
        backend->SetDrawing(true);
        backend->Step();
        std::filesystem::create_directories(folder);
        const auto file = std::filesystem::path(folder) / (language + "_ads_" + what + ".png");
        EXPECT_TRUE(platform::SaveDrawListPicture(backend->LastDrawList(), platform::CurrentScene().Screen(), file));
    }

    platform::SimulatedAdService* service = nullptr;
};

TEST_P(AdPlacements, EveryPlacementThroughAGameAndOut) {
    // The hall: the banner once an interstitial is ready, with the play button above it.
    ASSERT_TRUE(RunUntil([&] { return Shown(shell::HallModule::ModuleName); }, 5));
    EXPECT_FALSE(BannerShown());
    const auto gapAbovePlay = [&] { return Bottom(Named("ChoicePanel")) - Top(Named("StartBtn#")); };
    const float gapWithoutBanner = gapAbovePlay();
    ASSERT_TRUE(RunUntil([&] { return flow::AutoPlayer::TouchPoint("YesBtn#").has_value(); }, 2)) << "no welcome";
    ASSERT_TRUE(Tap("YesBtn#"));
    ASSERT_TRUE(backend->StepUntil([&] { return BannerShown(); }, 2 * kLoad + 1));
    Wait(0.1);
    const float room = services::BannerRoom();
    ASSERT_GT(room, 0);
    EXPECT_GE(Bottom(Named("StartBtn#")), room);
    EXPECT_GE(Bottom(Named("ModeBtn#")), room);
    // The target panel makes way too: the play button does not crowd it.
    EXPECT_GE(gapAbovePlay(), gapWithoutBanner / 2) << "without the banner " << gapWithoutBanner;
    Shot("1_banner_hall");
    auto* banner = service->Banner()->FindDescendant("SampleBannerText")->GetComponent<platform::Text>();
    EXPECT_EQ(banner->GetText(), shell::LanguageService::GetInstance().GetStringByKey("AdSampleBanner", "?"));

    // A rewarded video from the hall: its countdown in the current language.
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"AD-video-request"});
    ASSERT_TRUE(services::ADClient::Instance()->IsRewardADReady());
    services::ADClient::rewardType = services::RewardType::UnLockTheme;
    services::ADClient::Instance()->TryShowRewardVideo();
    backend->StepUntil([] { return false; }, 2.2);
    auto* countdown = platform::CurrentScene()
                          .Find("UICanvas/SimulatedAds/SampleRewardedAd")
                          ->FindDescendant("SampleAdCountdown")
                          ->GetComponent<platform::Text>();
    EXPECT_EQ(countdown->GetText(), shell::LanguageService::GetInstance().GetStringByKey("AdRewardIn", "?", {"3"}));
    Shot("2_rewarded_countdown");
    backend->StepUntil([] { return flow::AutoPlayer::TouchPoint("SampleAdClose").has_value(); }, 5);
    ASSERT_TRUE(Tap("SampleAdClose"));
    backend->StepUntil([] { return false; }, kLoad);  // the next video loads
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"AD-video-play unlock-theme", "AD-video-playout unlock-theme",
                                                    "AD-video-request"}));

    // The table: no banner; the menu's home button stays clear of where the banner would be.
    ASSERT_TRUE(Tap("StartBtn#"));
    ASSERT_TRUE(RunUntil([&] { return game->stateName == "playerTurn" || game->stateName == "aiTurn"; }, 60));
    EXPECT_FALSE(BannerShown());
    ASSERT_TRUE(Tap("GameModeButton#"));
    ASSERT_TRUE(RunUntil([&] { return flow::AutoPlayer::TouchPoint("LeaveBtn#").has_value(); }, 2));
    platform::Element& home = Named("LeaveBtn#");
    EXPECT_GE(Bottom(home), room);
    Shot("2_menu");
    ASSERT_TRUE(Tap("ResumeBtn#"));
    const platform::Vec2 resting = home.AnchoredPosition();

    // The first score sheet: the banner, and the interstitial that is due.
    MakeInterstitialDue();
    ASSERT_TRUE(RunUntil([] { return flow::AutoPlayer::TouchPoint("ContinueBtn#").has_value(); }, 900));
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"AD-screen-show next-round"});
    Wait(0.1);
    Shot("3_interstitial_over_sheet");
    CloseInterstitialAfterItsFiveSeconds("3_interstitial_closable");
    Wait(1.2);
    Shot("4_banner_sheet");

    // Later sheets within the minute show none; each closing sheet hides the banner.
    for (int deal = 0; deal < 40 && !Shown(progress::GameOverModule::ModuleName); ++deal) {
        ASSERT_TRUE(Tap("ContinueBtn#"));
        ASSERT_TRUE(RunUntil([] { return !flow::AutoPlayer::TouchPoint("ContinueBtn#"); }, 5));
        Wait(1.5);
        EXPECT_FALSE(BannerShown());
        ASSERT_TRUE(RunUntil(
            [&] { return Shown(progress::GameOverModule::ModuleName) || flow::AutoPlayer::TouchPoint("ContinueBtn#"); },
            900));
        EXPECT_TRUE(BannerShown());
    }
    ASSERT_TRUE(Shown(progress::GameOverModule::ModuleName));
    EXPECT_TRUE(BannerShown());
    EXPECT_TRUE(AdEvents().empty());
    Wait(1.5);
    Shot("5_banner_game_over");

    // Replay hides it; leaving the new game from the menu brings the due interstitial.
    ASSERT_TRUE(Tap("ReplayBtn#"));
    EXPECT_FALSE(BannerShown());
    ASSERT_TRUE(RunUntil([&] { return game->stateName == "playerTurn" || game->stateName == "aiTurn"; }, 60));
    MakeInterstitialDue();
    ASSERT_TRUE(Tap("GameModeButton#"));
    ASSERT_TRUE(RunUntil([&] { return flow::AutoPlayer::TouchPoint("LeaveBtn#").has_value(); }, 2));
    ASSERT_TRUE(Tap("LeaveBtn#"));
    ASSERT_TRUE(RunUntil([&] { return flow::AutoPlayer::TouchPoint("LeaveConfirmBtn#").has_value(); }, 2));
    ASSERT_TRUE(Tap("LeaveConfirmBtn#"));
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"AD-screen-show next-round"});
    Wait(0.1);
    CloseInterstitialAfterItsFiveSeconds();
    EXPECT_EQ(home.AnchoredPosition(), resting) << "the home button back at rest";

    // Back in the hall, the banner comes again once the next interstitial is ready.
    ASSERT_TRUE(RunUntil([&] { return Shown(shell::HallModule::ModuleName); }, 5));
    ASSERT_TRUE(backend->StepUntil([&] { return BannerShown(); }, kLoad + 1));
}

INSTANTIATE_TEST_SUITE_P(Languages, AdPlacements, testing::Values("en", "ar"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace ads_test
