#pragma once
// A stand-in for the phone's ad service that works without a network: ads "load" after a short
// real-time wait and show as marked samples (SimulatedAdViews). The interstitial offers its close
// button after 5 s; the rewarded video pays out when its countdown ends. After an ad closes the next
// one loads, as the phone's mediation does.
#include <functional>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/ads/SimulatedAdViews.h"
#include "platform/core/Lifetime.h"
#include "platform/time/Sequence.h"

namespace platform {

class SimulatedAdService : public AdService {
public:
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kInterstitialCloseAfterSeconds = 5.0;
    static constexpr int kRewardCountdownSeconds = 5;

    // texts: the localized words of the sample ads, asked for whenever an ad is drawn.
    explicit SimulatedAdService(std::function<SimulatedAdTexts()> texts);
    ~SimulatedAdService() override;

    void Initialize(std::function<void()> onInitialized) override;
    void SetPreferredBannerSizeAdaptive() override {}
    void ShowBanner(int placement) override;
    void SetBannerVisibility(bool visible) override;
    bool IsBannerLoaded() const override { return bannerLoaded; }
    void ForceBannerToBottom() override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int placement) const override;
    void ShowInterstitial(int placement, std::function<void(bool shown)> onClosed) override;
    void LoadRewardedVideo() override;
    bool IsRewardedVideoLoaded() const override { return rewardedLoaded; }
    void ShowRewardedVideo() override;
    void CleanUp() override;

    // The next rewarded load fails (the service's "no fill"), for trying that road.
    void FailNextRewardedLoad() { failNextRewardedLoad = true; }

    bool ShowingFullScreenAd() const { return fullScreen.root != nullptr; }
    Element* Banner() const { return banner; }

private:
    Sequence AfterLoad(double seconds, std::function<void()> loaded);
    Sequence InterstitialCloseLater();
    Sequence RewardCountdown();
    void CloseFullScreenAd();
    void PlaceBanner();

    std::function<SimulatedAdTexts()> texts;
    Lifetime lifetime;
    bool initialized = false;
    bool bannerRequested = false;
    bool bannerLoaded = false;
    bool bannerVisible = true;
    float bannerHeightUnits = 135;
    Element* banner = nullptr;
    LifeWatch bannerAlive;
    bool interstitialLoading = false;
    bool interstitialLoaded = false;
    bool rewardedLoading = false;
    bool rewardedLoaded = false;
    bool failNextRewardedLoad = false;
    FullScreenAdView fullScreen;
    LifeWatch fullScreenAlive;
    bool fullScreenRewarded = false;
    std::function<void(bool)> onInterstitialClosed;
};

}  // namespace platform
