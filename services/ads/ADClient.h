#pragma once
// The game's single front to the ad service. Screens ask it whether an ad may be shown and tell it
// what a pending reward is for; a payout raises the app-wide rewarded-ad event
// (ui::ActionManager::VideoADReward), whose listeners each act only on their own rewardType.
//
// Instance() is absent until the ad service has initialized; off the phone nothing ever loads, so
// every readiness question answers false there.
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ads/AdService.h"
#include "platform/engine/Component.h"
#include "platform/time/Sequence.h"
#include "services/analytics/AdEventTexts.h"

namespace services {

class ADClient : public platform::Component {
public:
    explicit ADClient(std::unique_ptr<platform::AdService> service);
    ~ADClient() override;

    std::string_view KindName() const override { return "ADClient"; }

    // The client, once the service has initialized; null before. Off the phone the service initializes
    // at once and then answers no to everything.
    static ADClient* Instance();

    // What the next rewarded payout is for; keeps its value until the next request sets it.
    static RewardType rewardType;
    static FullADType fullADType;

    // The stored "NoAds_Quarvel" is 1. Setting true stores it and hides the banner at once; false
    // changes nothing.
    bool DontShowADEveryAgain() const;
    void DontShowADEveryAgain(bool value);

    // Rewarded video. Offered whatever the no-ads key says.
    bool IsRewardADReady() const;
    bool RewardVideoReady() const { return IsRewardADReady(); }
    void TryShowRewardVideo();

    // Banner. It is requested at most once per run; later screens only toggle its visibility.
    void TryShowBannerAd();
    void ShowBannerAD();
    bool IsBannerADReady() const;
    void SetBannerADVisibility(bool show);
    // The banner's height in layout units; what bottom elements are raised by while it is loaded.
    float UIBannerAdHeight() const;
    // The banner's height in screen pixels, worked out once and then kept.
    float GetBannerHeight() const;

    // Interstitial. The callback (may be empty) learns whether the ad was shown.
    void TryShowInterstitalAD(std::function<void(bool shown)> callback);
    bool IsInterstitialADLoaded() const;
    // The local time of the service's last interstitial-ready report, kept in the "en-US" form.
    static std::optional<std::tm> LastShowInterstitalTime();
    static void LastShowInterstitalTime(const std::tm& local);

    // The app came back to the front: the banner is put back at the bottom a moment later.
    void OnApplicationFocus(bool focused);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnServiceInitialized();
    void AttachAnalytics();
    platform::Sequence ShowInterstitialNextFrame(std::function<void(bool)> callback);
    platform::Sequence ForceBannerToBottomLater();

    std::unique_ptr<platform::AdService> configclient;
    int focusListener = 0;
    bool didShowBannerAd = false;
    mutable float bannerHeight = 0;  // 0 until computed
};

// Whether an interstitial is due: only once the rating prompt has been shown, and 60 s after the
// service last reported one ready.
class FullADShowStrategy {
public:
    static constexpr double kSecondsBetween = 60;
    static bool ShouldShowFullAD();
};

}  // namespace services
