#pragma once
// The phone's ad service as the game uses it: one banner at the bottom, interstitials and rewarded
// videos, all under placement 0, and the events the service reports back. Events arrive on the
// main loop.
#include <functional>

#include "platform/core/Listeners.h"

namespace platform {

struct AdServiceEvents {
    Listeners<> bannerClicked;
    Listeners<> interstitialReady;  // the service's success report for a loaded interstitial
    Listeners<> interstitialClicked;
    Listeners<> rewardedLoaded;
    Listeners<> rewardedFailedToLoad;
    Listeners<> rewardedShown;
    Listeners<> rewardedClicked;
    Listeners<> rewardedFinishedWithReward;
};

class AdService {
public:
    static constexpr int kPlacement = 0;

    virtual ~AdService() = default;

    // The completion runs once, on the main loop, when the service is ready for requests.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void SetPreferredBannerSizeAdaptive() = 0;
    // Shows the banner at the bottom of the screen, loading it first if needed.
    virtual void ShowBanner(int placement) = 0;
    virtual void SetBannerVisibility(bool visible) = 0;
    virtual bool IsBannerLoaded() const = 0;
    virtual void ForceBannerToBottom() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded(int placement) const = 0;
    // onClosed (may be empty) learns whether the ad was shown, once it has gone.
    virtual void ShowInterstitial(int placement, std::function<void(bool shown)> onClosed) = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void CleanUp() = 0;

    AdServiceEvents& Events() { return events; }

private:
    AdServiceEvents events;
};

}  // namespace platform
