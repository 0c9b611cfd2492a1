/*
 * Plays the ad service inside the game, with timed waits for loading and sample elements on the ad
 * overlay for the ads. A load sets its flag after the wait and raises its event; showing a
 * full-screen ad uses that flag up, and closing the ad starts the next load. The interstitial and
 * the rewarded video share one full-screen slot, and fullScreenRewarded tells the closing code
 * which of them it holds. Elements can vanish with their scene, so their watches are tested before
 * the pointers are used.
 */
#include "platform/ads/SimulatedAdService.h"

#include <fmt/format.h>

#include "platform/ads/BannerSize.h"
#include "platform/core/Log.h"
#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Text.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"

namespace platform {
namespace {

// Without a text function the bare number is shown.
std::string SecondsLeftText(const SimulatedAdTexts& texts, int seconds) {
    return texts.rewardIn ? texts.rewardIn(seconds) : std::to_string(seconds);
}

}  // namespace

SimulatedAdService::SimulatedAdService(std::function<SimulatedAdTexts()> texts) : texts(std::move(texts)) {}

// Stops the waiting sequences, whose callbacks hold this object's pointer, and removes the ads
// still on screen.
SimulatedAdService::~SimulatedAdService() {
    CleanUp();
}

void SimulatedAdService::Initialize(std::function<void()> onInitialized) {
    Sequences().Start(AfterLoad(0,
                                [this, onInitialized = std::move(onInitialized)] {
                                    initialized = true;
                                    LogInfo("[ads] simulated ad service ready");
                                    if (onInitialized) onInitialized();
                                }),
                      {this, lifetime});
}

// The callback is taken by value so that it lives in the coroutine's own frame; a reference to the
// caller's temporary would dangle after the wait.
Sequence SimulatedAdService::AfterLoad(double seconds, std::function<void()> loaded) {
    co_await WaitRealSeconds(seconds);
    loaded();
}

void SimulatedAdService::ShowBanner(int) {
    // A repeated request starts no second load. While the first is still running, PlaceBanner
    // returns at once and the load's own callback places the banner later.
    if (bannerRequested) {
        PlaceBanner();
        return;
    }
    bannerRequested = true;
    Sequences().Start(AfterLoad(kLoadSeconds,
                                [this] {
                                    bannerLoaded = true;
                                    PlaceBanner();
                                }),
                      {this, lifetime});
}

void SimulatedAdService::PlaceBanner() {
    if (!bannerLoaded) return;
    // Builds the banner the first time and again whenever its element has gone, without another
    // load.
    if (Expired(bannerAlive)) {
        const std::string label = texts ? texts().banner : std::string("Sample ad");
        const BannerScreen screen = CurrentBannerScreen();
        bannerHeightUnits =
            BannerHeightInUnits(CurrentInterfaceHeight(), BannerHeightPixels(screen), screen.screenHeightPixels);
        banner = MakeSampleBanner(AdOverlay(), bannerHeightUnits, label, [this] { Events().bannerClicked.Invoke(); });
        bannerAlive = banner->Watch();
    }
    // Applies the last visibility asked for, which may have been set while the banner was still
    // loading.
    banner->SetActive(bannerVisible);
}

void SimulatedAdService::SetBannerVisibility(bool visible) {
    // Kept even when there is no banner yet, for PlaceBanner to apply.
    bannerVisible = visible;
    if (!Expired(bannerAlive)) banner->SetActive(visible);
}

void SimulatedAdService::ForceBannerToBottom() {
    if (Expired(bannerAlive)) return;
    // Half the banner's height: one of 135 units is placed at y 67.5.
    banner->SetAnchoredPosition({0, bannerHeightUnits / 2});
}

void SimulatedAdService::LoadInterstitial() {
    // At most one interstitial is loading or waiting to be shown, so extra calls do nothing.
    if (interstitialLoaded || interstitialLoading) return;
    interstitialLoading = true;
    Sequences().Start(AfterLoad(kLoadSeconds,
                                [this] {
                                    interstitialLoading = false;
                                    interstitialLoaded = true;
                                    Events().interstitialReady.Invoke();
                                }),
                      {this, lifetime});
}

bool SimulatedAdService::IsInterstitialLoaded(int placement) const {
    return placement == kPlacement && interstitialLoaded;
}

void SimulatedAdService::ShowInterstitial(int placement, std::function<void(bool)> onClosed) {
    // Refused for another placement, with nothing loaded, or while a full-screen ad is up. The
    // caller still gets its answer, false, so its flow can go on.
    if (!IsInterstitialLoaded(placement) || ShowingFullScreenAd()) {
        LogWarning("[ads] no interstitial to show");
        if (onClosed) onClosed(false);
        return;
    }
    // A loaded ad is good for one showing; closing it asks for the next.
    interstitialLoaded = false;
    onInterstitialClosed = std::move(onClosed);
    const SimulatedAdTexts words = texts ? texts() : SimulatedAdTexts{};
    fullScreen = MakeSampleFullScreenAd(
        AdOverlay(), words.interstitial, false, words.close, [this] { Events().interstitialClicked.Invoke(); },
        [this] { CloseFullScreenAd(); });
    fullScreenAlive = fullScreen.root->Watch();
    fullScreenRewarded = false;
    Sequences().Start(InterstitialCloseLater(), {this, lifetime});
}

Sequence SimulatedAdService::InterstitialCloseLater() {
    co_await WaitRealSeconds(kInterstitialCloseAfterSeconds);
    // The ad may have gone during the wait, so the watch is tested before the button is touched.
    if (!Expired(fullScreenAlive) && fullScreen.closeButton) fullScreen.closeButton->SetActive(true);
}

void SimulatedAdService::LoadRewardedVideo() {
    if (rewardedLoaded || rewardedLoading) return;
    rewardedLoading = true;
    Sequences().Start(AfterLoad(kLoadSeconds,
                                [this] {
                                    // Cleared before either event goes out, so a handler of the
                                    // failure event can call LoadRewardedVideo again at once and
                                    // is not turned away.
                                    rewardedLoading = false;
                                    if (failNextRewardedLoad) {
                                        // The forced failure applies to one load only; the next
                                        // one succeeds unless the flag is set again.
                                        failNextRewardedLoad = false;
                                        Events().rewardedFailedToLoad.Invoke();
                                        return;
                                    }
                                    rewardedLoaded = true;
                                    Events().rewardedLoaded.Invoke();
                                }),
                      {this, lifetime});
}

void SimulatedAdService::ShowRewardedVideo() {
    if (!rewardedLoaded || ShowingFullScreenAd()) {
        LogWarning("[ads] no rewarded video to show");
        return;
    }
    rewardedLoaded = false;
    const SimulatedAdTexts words = texts ? texts() : SimulatedAdTexts{};
    fullScreen = MakeSampleFullScreenAd(
        AdOverlay(), words.rewarded, true, words.close, [this] { Events().rewardedClicked.Invoke(); },
        [this] { CloseFullScreenAd(); });
    fullScreenAlive = fullScreen.root->Watch();
    fullScreenRewarded = true;
    Events().rewardedShown.Invoke();
    Sequences().Start(RewardCountdown(), {this, lifetime});
}

Sequence SimulatedAdService::RewardCountdown() {
    // Each number stays for one real second: a count of 3 would show 3, 2 and 1. The watch is
    // tested again after every wait, because the ad can go in between.
    for (int left = kRewardCountdownSeconds; left > 0; --left) {
        if (Expired(fullScreenAlive)) co_return;
        if (fullScreen.countdown)
            fullScreen.countdown->SetText(SecondsLeftText(texts ? texts() : SimulatedAdTexts{}, left));
        co_await WaitRealSeconds(1);
    }
    // An ad that went during the last second earns no reward.
    if (Expired(fullScreenAlive)) co_return;
    if (fullScreen.countdown) fullScreen.countdown->SetText(texts ? texts().rewardEarned : std::string());
    if (fullScreen.closeButton) fullScreen.closeButton->SetActive(true);
    // The reward is reported when the countdown ends, not when the ad is closed.
    Events().rewardedFinishedWithReward.Invoke();
}

void SimulatedAdService::CloseFullScreenAd() {
    // The watch is emptied below, so a second close does nothing and the closing callback cannot
    // run twice.
    if (Expired(fullScreenAlive)) return;
    fullScreen.root->Destroy();
    fullScreen = {};
    fullScreenAlive = {};
    // The rewarded video has no closing callback; its outcome was already reported through the
    // events.
    if (fullScreenRewarded) {
        LoadRewardedVideo();
        return;
    }
    LoadInterstitial();
    // The callback is moved out and the member emptied before the call, so a callback that shows
    // another ad can store its own without losing it. The explicit null is needed because a
    // moved-from std::function is not guaranteed to be empty.
    if (auto closed = std::move(onInterstitialClosed)) {
        onInterstitialClosed = nullptr;
        closed(true);
    }
}

void SimulatedAdService::CleanUp() {
    // The scheduler may already be gone when the destructor gets here at shutdown, so it is asked
    // for only if it exists.
    if (SequenceScheduler::HasInstance()) Sequences().StopAll(this);
    if (!Expired(bannerAlive)) banner->Destroy();
    if (!Expired(fullScreenAlive)) fullScreen.root->Destroy();
    // With the watches and pointers emptied, a second call, such as the destructor's after an
    // explicit CleanUp, finds nothing left to destroy.
    bannerAlive = {};
    fullScreenAlive = {};
    banner = nullptr;
    fullScreen = {};
}

}  // namespace platform
