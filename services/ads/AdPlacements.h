#pragma once
// What the screens do with the ads at their places, each a no-op while the ad client is absent.
namespace platform {
class Element;
}

namespace services {

// The banner requested (once per run) and made visible.
void ShowBannerAd();
void HideBannerAd();
// The height bottom elements make room for: the banner's in layout units while one is loaded, else 0.
float BannerRoom();
// How far an element, where it rests now, must rise for its bottom edge to clear the banner.
float RiseToClearBanner(const platform::Element& element);
// The interstitial between deals or on leaving a game, when one is due.
void TryInterstitialAtNextRound();

}  // namespace services
