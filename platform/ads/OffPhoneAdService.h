#pragma once
// The ad service away from the phone: it initializes, but nothing ever loads or shows, so every
// readiness question answers false.
#include "platform/ads/AdService.h"

namespace platform {

class OffPhoneAdService : public AdService {
public:
    void Initialize(std::function<void()> onInitialized) override;
    void SetPreferredBannerSizeAdaptive() override {}
    void ShowBanner(int) override {}
    void SetBannerVisibility(bool) override {}
    bool IsBannerLoaded() const override { return false; }
    void ForceBannerToBottom() override {}
    void LoadInterstitial() override {}
    bool IsInterstitialLoaded(int) const override { return false; }
    void ShowInterstitial(int placement, std::function<void(bool shown)> onClosed) override;
    void LoadRewardedVideo() override {}
    bool IsRewardedVideoLoaded() const override { return false; }
    void ShowRewardedVideo() override {}
    void CleanUp() override {}
};

}  // namespace platform
