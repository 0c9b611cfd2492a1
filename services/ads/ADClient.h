#pragma once
// The game's single front to the ad service. Screens ask it whether an ad may be shown and tell it
// what a pending reward is for; a payout raises the app-wide rewarded-ad event
// (ui::ActionManager::VideoADReward), whose listeners each act only on their own rewardType.
//
// Instance() is absent until the ad service has initialized; off the phone nothing ever loads, so
// every readiness question answers false there.
#include "services/analytics/AdEventTexts.h"

namespace services {

class ADClient {
public:
    // The client, once the service has initialized; null before (and whenever there is no service).
    static ADClient* Instance();

    // What the next rewarded payout is for; keeps its value until the next request sets it.
    static RewardType rewardType;
    static FullADType fullADType;

    // Rewarded video. Offered whatever the no-ads key says.
    bool IsRewardADReady() const;
    bool RewardVideoReady() const { return IsRewardADReady(); }
    void TryShowRewardVideo();

    // Banner.
    bool IsBannerADReady() const;
    void SetBannerADVisibility(bool show);
    // The banner's height in layout units; what bottom elements are raised by while it is loaded.
    float UIBannerAdHeight() const;
};

}  // namespace services
