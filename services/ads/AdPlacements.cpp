/*
 * Looks up the ad client afresh on each call, so screens can call these before the ad service has
 * initialized.
 */
#include "services/ads/AdPlacements.h"

#include <algorithm>

#include "platform/engine/Element.h"
#include "services/ads/ADClient.h"

namespace services {

void ShowBannerAd() {
    ADClient* ads = ADClient::Instance();
    if (!ads) return;
    ads->TryShowBannerAd();
    ads->SetBannerADVisibility(true);
}

void HideBannerAd() {
    if (ADClient* ads = ADClient::Instance()) ads->SetBannerADVisibility(false);
}

float BannerRoom() {
    ADClient* ads = ADClient::Instance();
    // With the no-ads key set, even a loaded banner takes no room.
    return ads && ads->IsBannerADReady() && !ads->DontShowADEveryAgain() ? ads->UIBannerAdHeight() : 0;
}

float RiseToClearBanner(const platform::Element& element) {
    constexpr float kMargin = 12;
    const float room = BannerRoom();
    if (room <= 0) return 0;
    // Room 50 and a bottom edge at 40 give 22; an edge at 70 gives 0, never a drop.
    return std::max(0.0f, room + kMargin - element.WorldBounds().y);
}

void TryInterstitialAtNextRound() {
    ADClient* ads = ADClient::Instance();
    if (!ads || !FullADShowStrategy::ShouldShowFullAD()) return;
    // Reached only when an ad is due, so a skipped call leaves the previous placement unchanged.
    ADClient::fullADType = FullADType::NextRound;
    ads->TryShowInterstitalAD(nullptr);
}

}  // namespace services
