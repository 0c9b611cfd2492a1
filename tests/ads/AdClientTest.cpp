// The ad client over the simulated ad service: which reward a payout unlocks, when an interstitial
// may come, what the no-ads purchase stops, the banner's height, and a payout that arrives after
// the screen that asked for it has gone.
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <optional>

#include "platform/ads/BannerSize.h"
#include "platform/ads/OffPhoneAdService.h"
#include "platform/core/AppContext.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/AppFocus.h"
#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"
#include "services/ads/AdPlacements.h"
#include "shell/settings/GameData.h"
#include "shell/settings/PlayPrefConstant.h"
#include "shell/settings/UsDateTime.h"
#include "shell/ui/ActionManager.h"
#include "tests/ads/AdsFixture.h"

namespace ads_test {
namespace {

using services::ADClient;
using services::FullADShowStrategy;
using services::RewardType;

// A tenth of a second past the simulated load time, so an ad requested at the start of Run(kLoad)
// is ready when it returns.
constexpr double kLoad = platform::SimulatedAdService::kLoadSeconds + 0.1;
// Half a second past the reward countdown. Running kWholeVideo - 1 therefore stops half a second
// before the payout, and one more second passes it.
constexpr double kWholeVideo = platform::SimulatedAdService::kRewardCountdownSeconds + 0.5;

// Builds the text the client would have stored that many seconds ago: local time, in whole
// seconds, in the same US format.
std::string StoredTimeSecondsAgo(int seconds) {
    const std::time_t then = std::time(nullptr) - seconds;
    std::tm local{};
    localtime_r(&then, &local);
    return shell::FormatUsDateTime(local);
}

// Overwrites the time of the last ready report, which lets a test age it without waiting.
void StoreInterstitialTime(const std::string& text) {
    platform::Preferences().SetString(shell::StoredKeys::LastShowInterstitialTime, text);
}

// A screen that asks for a reward: while it lives it hears every payout and unlocks its own kind.
class RewardingScreen : public platform::Component {
public:
    // The count is held by reference, so the test can still read it after the component is
    // destroyed.
    RewardingScreen(RewardType kind, int& unlocked) : kind(kind), unlocked(unlocked) {}

protected:
    void Awake() override {
        listener = ui::ActionManager::AddVideoADRewardListener([this] {
            // Every listener hears every payout. The static pending type, read at the moment of
            // the payout, decides which screen unlocks.
            if (ADClient::rewardType == kind) ++unlocked;
        });
    }
    // The listener captures this, so it has to be removed here; a later payout would otherwise
    // call into a destroyed component. Hiding the element does not remove it.
    void OnDestroy() override { ui::ActionManager::RemoveVideoADRewardListener(listener); }

private:
    RewardType kind;
    int& unlocked;
    int listener = 0;
};

using Ads = AdsFixture;

// Banner pixels are the dp height times the density, and layout units are interface height times
// banner pixels over screen pixels. The fallback of 1080 units thus gives 1080 * 270 / 1920 =
// 151.875.
TEST(BannerHeight, SmallScreensGetTheLowBannerAndTheHeightScalesIntoLayoutUnits) {
    struct Row {
        float screenPixels, density, dpi;
        float bannerPixels;
    };
    // Worked from the table: 90 dp * 3.0 = 270, 50 * 3.5 = 175, 50 * 2.0 = 100 and 90 * 2.0 = 180.
    // The last two rows sit on either side of the 400 dp limit. In each row dpi is 160 times the
    // density.
    const Row rows[] = {
        {1920, 3.0f, 480, 270},  // 640 dp: a tall banner, 90 dp
        {1280, 3.5f, 560, 175},  // 366 dp: small, 50 dp
        {800, 2.0f, 320, 100},   // exactly 400 dp still counts as small
        {802, 2.0f, 320, 180},   // 401 dp does not
    };
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(platform::BannerHeightPixels({row.screenPixels, row.density, row.dpi}), row.bannerPixels)
            << row.screenPixels << " px at density " << row.density;
    // A 1920-unit interface on the 1920 px screen: the banner takes as many units as pixels.
    EXPECT_FLOAT_EQ(platform::BannerHeightInUnits(1920, 270, 1920), 270);
    // An interface that cannot measure itself is taken as 1080 units high.
    EXPECT_FLOAT_EQ(platform::BannerHeightInUnits(-1, 270, 1920), 1080 * 270 / 1920.0f);
}

TEST_F(Ads, OffThePhoneNothingIsEverReadyAndAPlacementReportsTheMissingAd) {
    // The client is made by hand here because it needs the off-phone service in place of the
    // simulated one.
    client = platform::CurrentScene()
                 .SystemRoot()
                 .CreateChild("ADClient")
                 ->AddComponent<ADClient>(std::make_unique<platform::OffPhoneAdService>());
    Run(3);
    ASSERT_EQ(ADClient::Instance(), client);
    EXPECT_FALSE(client->IsRewardADReady());
    EXPECT_FALSE(client->IsBannerADReady());
    EXPECT_FALSE(client->IsInterstitialADLoaded());
    EXPECT_EQ(services::BannerRoom(), 0);
    // Starts empty, so a callback that never ran is told apart from one that reported false.
    std::optional<bool> shown;
    client->TryShowInterstitalAD([&](bool wasShown) { shown = wasShown; });
    EXPECT_EQ(shown, false);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"AD-screen-failed next-round"});
    // Gone with its element: no client left to ask.
    client->GetElement().Destroy();
    Run(0.1);
    EXPECT_EQ(ADClient::Instance(), nullptr);
}

TEST_F(Ads, APayoutUnlocksExactlyThePendingRewardType) {
    // Each screen keeps a reference to its entry. Inserting into a std::map does not move existing
    // entries, so those references stay valid while later kinds are added; a vector that grows
    // would break them.
    std::map<RewardType, int> unlocked;
    const RewardType kinds[] = {RewardType::HeadChange, RewardType::UnLockTheme, RewardType::UnlockCardSuit};
    for (RewardType kind : kinds)
        platform::CurrentScene().SystemRoot().CreateChild("Screen")->AddComponent<RewardingScreen>(kind,
                                                                                                   unlocked[kind]);
    ADClient& ads = StartSimulatedAds();
    Run(kLoad);
    // Throws away the events of start-up and the first load, so each round below compares only its
    // own.
    TakeEvents();
    const std::map<RewardType, std::string> where = {{RewardType::HeadChange, "unlock-animal-image"},
                                                     {RewardType::UnLockTheme, "unlock-theme"},
                                                     {RewardType::UnlockCardSuit, "unlock_cardSuit"}};
    for (RewardType asked : kinds) {
        ASSERT_TRUE(ads.IsRewardADReady());
        ADClient::rewardType = asked;
        // A copy, not a reference: the live counts change during the round and are compared with
        // this state.
        const std::map<RewardType, int> before = unlocked;
        ads.TryShowRewardVideo();
        // Ends half a second before the countdown does, when nothing may be unlocked yet.
        Run(kWholeVideo - 1);
        EXPECT_EQ(unlocked, before) << "paid out before the countdown ended";
        Run(1);
        // Only the asked kind goes up, and by one. After the first round the counts are 1, 0, 0 in
        // the order of kinds; after the third each is 1.
        for (RewardType kind : kinds) EXPECT_EQ(unlocked[kind], before.at(kind) + (kind == asked ? 1 : 0));
        EXPECT_EQ(ADClient::rewardType, asked) << "the pending type stays until the next request";
        ASSERT_TRUE(platform::CurrentScene().Find("UICanvas/SimulatedAds/SampleRewardedAd"));
        ASSERT_TRUE(backend->TapNamed("SampleAdClose"));
        Run(kLoad);  // the next video loads
        // The order matters too: play, payout, then the request for the next video. That request
        // must have loaded by now, as the next round begins by asserting that a reward ad is
        // ready.
        EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"AD-video-play " + where.at(asked),
                                                          "AD-video-playout " + where.at(asked), "AD-video-request"}));
    }
}

// Two screens wait for the same kind of reward. One is hidden and one destroyed while the video
// plays, and only the hidden one is still listening at the payout.
TEST_F(Ads, ARewardArrivingAfterTheAskingScreenClosedUnlocksOnceAndCrashesNothing) {
    int closedScreenUnlocks = 0, destroyedScreenUnlocks = 0;
    platform::Element* closed = platform::CurrentScene().UICanvasRoot().CreateChild("StyleScreen");
    closed->AddComponent<RewardingScreen>(RewardType::UnLockTheme, closedScreenUnlocks);
    platform::Element* destroyed = platform::CurrentScene().UICanvasRoot().CreateChild("AvatarScreen");
    destroyed->AddComponent<RewardingScreen>(RewardType::UnLockTheme, destroyedScreenUnlocks);
    ADClient& ads = StartSimulatedAds();
    Run(kLoad);
    ADClient::rewardType = RewardType::UnLockTheme;
    ads.TryShowRewardVideo();
    // One second into the video, so both screens go away after the request but before the payout.
    Run(1);
    closed->SetActive(false);  // screens are kept for the run: closing only hides them
    destroyed->Destroy();
    Run(kWholeVideo);
    EXPECT_EQ(closedScreenUnlocks, 1);
    EXPECT_EQ(destroyedScreenUnlocks, 0);
    ASSERT_TRUE(backend->TapNamed("SampleAdClose"));
    // Long enough for the next video to load, which shows that neither closing the ad nor loading
    // another pays out again.
    Run(kLoad + 2);
    EXPECT_EQ(closedScreenUnlocks, 1) << "one video, one payout";
}

TEST(InterstitialStrategy, OnlyAfterTheFirstRatingPromptAndSixtySecondsAfterTheLastReadyReport) {
    struct Row {
        int promptsShown;
        std::optional<int> readySecondsAgo;  // nothing: no time stored
        bool due;
    };
    // Both conditions must hold. The first row has an old enough time but no prompt, the next
    // three have a prompt but too short a gap, and the last two meet both. The limit is approached
    // from 59 and 61 seconds.
    const Row rows[] = {
        {0, 3600, false},          // a fresh install: not before the rating prompt
        {1, std::nullopt, false},  // no report yet counts as now
        {1, 30, false},           {1, 59, false}, {1, 61, true}, {3, 3600, true},
    };
    for (const Row& row : rows) {
        // Each row needs fresh preferences. The second row stores no time, and would otherwise
        // read the 3600-second-old one left by the first row and come out as due.
        platform::AppContext::Reset();
        platform::Preferences().SetInt(shell::StoredKeys::ShowRateDialogCount, row.promptsShown);
        if (row.readySecondsAgo) StoreInterstitialTime(StoredTimeSecondsAgo(*row.readySecondsAgo));
        EXPECT_EQ(FullADShowStrategy::ShouldShowFullAD(), row.due)
            << row.promptsShown << " prompts, ready " << row.readySecondsAgo.value_or(-1) << " s ago";
    }
    // A stored time that is no date is taken as now.
    StoreInterstitialTime("the day after tomorrow");
    // The last row left three prompts stored, so the prompt condition is met and only the
    // unreadable time can hold the ad back.
    EXPECT_FALSE(FullADShowStrategy::ShouldShowFullAD());
    // Leaves no stored prompts or times behind for the tests that follow.
    platform::AppContext::Reset();
}

TEST_F(Ads, ASecondPlacementWithinSixtySecondsIsSkippedUntilTheNextReadyReportIsOld) {
    // Meets the rating prompt condition, so that only the sixty seconds decide in this test.
    platform::Preferences().SetInt(shell::StoredKeys::ShowRateDialogCount, 1);
    StartSimulatedAds();
    Run(kLoad);
    // The ready report stored its time in the en-US form.
    const std::optional<std::tm> reported = ADClient::LastShowInterstitalTime();
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(platform::Preferences().GetString(shell::StoredKeys::LastShowInterstitialTime, ""),
              shell::FormatUsDateTime(*reported));
    // The load has just stored the current time, so the gap is still far below sixty seconds
    // although an ad is ready.
    EXPECT_FALSE(FullADShowStrategy::ShouldShowFullAD()) << "ready just now";
    TakeEvents();

    // Moves the report back 120 seconds, past the limit, so the next placement is due.
    StoreInterstitialTime(StoredTimeSecondsAgo(120));
    services::TryInterstitialAtNextRound();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"AD-screen-show next-round"});
    Run(0.1);
    ASSERT_TRUE(service->ShowingFullScreenAd());
    // The close button comes after five seconds, not before.
    Run(platform::SimulatedAdService::kInterstitialCloseAfterSeconds - 0.5);
    // About 4.6 seconds into the ad the close button cannot be tapped; the further second takes it
    // to about 5.6, past the five.
    EXPECT_FALSE(backend->TapNamed("SampleAdClose"));
    Run(1);
    ASSERT_TRUE(backend->TapNamed("SampleAdClose"));
    EXPECT_FALSE(service->ShowingFullScreenAd());
    // The new report replaces the time set back above, so the placement that follows is again too
    // early.
    Run(kLoad);  // the next one loads and reports ready: its time is now

    services::TryInterstitialAtNextRound();
    Run(0.5);
    EXPECT_FALSE(service->ShowingFullScreenAd());
    // A placement that is not due is skipped silently: it logs neither a show nor a failure.
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(Ads, NoAdsStopsTheBannerAndInterstitialsButNotRewardedVideos) {
    // Set before the client starts, so the first loads already see the purchase.
    platform::Preferences().SetInt(shell::PlayPrefConstant::KEY_NO_AD, 1);
    platform::Preferences().SetInt(shell::StoredKeys::ShowRateDialogCount, 2);
    int payouts = 0;
    // The listener refers to a local count, so it is removed at the end of the test before that
    // count goes out of scope.
    const int listener = ui::ActionManager::AddVideoADRewardListener([&] { ++payouts; });
    ADClient& ads = StartSimulatedAds();
    // Without an argument this reads the no-ads state; the overload taking a bool, used in the
    // banner test, sets it.
    EXPECT_TRUE(ads.DontShowADEveryAgain());
    services::ShowBannerAd();
    Run(kLoad + 1);
    EXPECT_EQ(service->Banner(), nullptr);
    EXPECT_FALSE(service->IsInterstitialLoaded(0)) << "no interstitial is even loaded";
    EXPECT_FALSE(ads.IsInterstitialADLoaded());
    // With no interstitial loaded there is no ready report, and so no time is stored.
    EXPECT_FALSE(platform::Preferences().HasKey(shell::StoredKeys::LastShowInterstitialTime));
    EXPECT_EQ(services::BannerRoom(), 0);
    // With two prompts and a 600-second-old report the placement would be due, which leaves the
    // purchase as the one thing that stops it.
    StoreInterstitialTime(StoredTimeSecondsAgo(600));
    services::TryInterstitialAtNextRound();
    Run(0.5);
    EXPECT_FALSE(service->ShowingFullScreenAd());

    // The rewarded video loads and pays out as usual, since the player asks for it.
    ASSERT_TRUE(ads.IsRewardADReady());
    ADClient::rewardType = RewardType::HeadChange;
    ads.TryShowRewardVideo();
    Run(kWholeVideo);
    EXPECT_EQ(payouts, 1);
    ui::ActionManager::RemoveVideoADRewardListener(listener);
}

TEST_F(Ads, TheBannerIsRequestedOnceLiesAlongTheBottomAndGoesAtOnceWhenNoAdsIsBought) {
    ADClient& ads = StartSimulatedAds();
    EXPECT_FALSE(ads.IsBannerADReady());
    services::ShowBannerAd();
    Run(kLoad);
    ASSERT_TRUE(ads.IsBannerADReady());
    platform::Element* banner = service->Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->ActiveInHierarchy());
    // 720 px at 160 dpi: a tall screen, 90 px, which is 135 of the canvas's 1080 units.
    EXPECT_FLOAT_EQ(ads.GetBannerHeight(), 90);
    // At 160 dpi a pixel is one dp, so 720 is above the 400 limit and the banner is 90 high. In
    // canvas units that is 90 * 1080 / 720 = 135, the room screens must leave.
    EXPECT_FLOAT_EQ(ads.UIBannerAdHeight(), 135);
    EXPECT_FLOAT_EQ(services::BannerRoom(), 135);
    // Both start beyond any real corner, on the wrong side, so the first corner replaces them.
    float bottom = 1e9f, top = -1e9f;
    for (const platform::Vec2& corner : banner->WorldCorners()) {
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    EXPECT_NEAR(bottom, 0, 0.01);
    EXPECT_NEAR(top, 135, 0.01);

    // Screens only toggle it; asking again does not make a second one.
    services::HideBannerAd();
    EXPECT_FALSE(banner->ActiveSelf());
    services::ShowBannerAd();
    // Gives a second request time to load; the same pointer afterwards shows that none replaced
    // the banner.
    Run(kLoad);
    EXPECT_EQ(service->Banner(), banner);
    EXPECT_TRUE(banner->ActiveSelf());

    ads.DontShowADEveryAgain(false);  // changes nothing
    EXPECT_TRUE(banner->ActiveSelf());
    ads.DontShowADEveryAgain(true);
    EXPECT_FALSE(banner->ActiveSelf());
    // The purchase is stored as well as applied, under the same key the no-ads test sets by hand.
    EXPECT_EQ(platform::Preferences().GetInt(shell::PlayPrefConstant::KEY_NO_AD, 0), 1);
    // After the purchase a request to show is ignored: the banner stays hidden and takes no room.
    services::ShowBannerAd();
    EXPECT_FALSE(banner->ActiveSelf());
    EXPECT_EQ(services::BannerRoom(), 0);
}

TEST_F(Ads, BackInFrontTheBannerIsPutBackAtTheBottomAMomentLater) {
    StartSimulatedAds();
    services::ShowBannerAd();
    Run(kLoad);
    platform::Element* banner = service->Banner();
    ASSERT_NE(banner, nullptr);
    const platform::Vec2 atBottom = banner->AnchoredPosition();
    banner->SetAnchoredPosition(atBottom + platform::Vec2{0, 300});  // where a returning app may leave it
    platform::AppFocusChanged().Invoke(false);
    // Longer than the 0.35 seconds allowed for the return below, so a move wrongly started by
    // losing the focus would show up here.
    Run(0.5);
    EXPECT_NE(banner->AnchoredPosition(), atBottom) << "losing the focus moves nothing";
    platform::AppFocusChanged().Invoke(true);
    Run(0.1);
    EXPECT_NE(banner->AnchoredPosition(), atBottom) << "not at once";
    // Brings the time since the return to 0.35 seconds. The banner must go back somewhere between
    // 0.1 and 0.35, so a change to the delay has to stay within that range.
    Run(0.25);
    EXPECT_EQ(banner->AnchoredPosition(), atBottom);
}

TEST_F(Ads, ClickingTheAdsAndAFailedVideoLoadAreReported) {
    ADClient& ads = StartSimulatedAds();
    services::ShowBannerAd();
    Run(kLoad);
    TakeEvents();
    ASSERT_TRUE(backend->TapNamed("SampleBanner"));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"AD-banner setting"});

    ADClient::rewardType = RewardType::UnLockTheme;
    ads.TryShowRewardVideo();
    Run(0.2);
    // Drops the play event, leaving only the click to compare.
    TakeEvents();
    ASSERT_TRUE(backend->TapNamed("SampleAdCard"));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"AD-video-click unlock-theme"});
    // Armed while the current video still plays, because the next load starts once that one is
    // closed; set after the close, it could come too late.
    service->FailNextRewardedLoad();
    // The tap on the ad does not end the video: the countdown runs on and the payout still comes.
    Run(kWholeVideo);
    ASSERT_TRUE(backend->TapNamed("SampleAdClose"));
    Run(kLoad);
    EXPECT_FALSE(ads.IsRewardADReady());
    // The payout is reported as usual, and the failed load gives the no-available event where a
    // successful one gives the request event.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"AD-video-playout unlock-theme", "AD-video-no-available"}));
}

}  // namespace
}  // namespace ads_test
