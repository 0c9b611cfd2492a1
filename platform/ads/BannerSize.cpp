/*
 * Works out the banner's height in two steps, first in screen pixels and then in interface units.
 * The two Current functions supply the inputs from the running scene and device, while the two
 * conversions use only their arguments.
 */
#include "platform/ads/BannerSize.h"

#include "platform/engine/Engine.h"

namespace platform {
namespace {

constexpr int kSmallScreenDp = 400;
constexpr float kSmallBannerDp = 50;
constexpr float kBannerDp = 90;
constexpr float kFallbackInterfaceHeight = 1080;

}  // namespace

float BannerHeightPixels(const BannerScreen& screen) {
    const float density = screen.density > 0 ? screen.density : 1;
    // Rounds to the nearest whole dp before comparing: 800 pixels at density 2 give 400, which is
    // still small, while 801 give 401, which is not.
    const bool small = static_cast<int>(screen.screenHeightPixels / density + 0.5f) <= kSmallScreenDp;
    return screen.dpi / 160.0f * (small ? kSmallBannerDp : kBannerDp);
}

float BannerHeightInUnits(float interfaceHeight, float bannerPixels, float screenHeightPixels) {
    if (screenHeightPixels <= 0) return 0;
    const float height = interfaceHeight < 0 ? kFallbackInterfaceHeight : interfaceHeight;
    // A 100-pixel banner on an 800-pixel window with an interface height of 1080 takes 135 units.
    return height * bannerPixels / screenHeightPixels;
}

BannerScreen CurrentBannerScreen() {
    BannerScreen screen;
    screen.screenHeightPixels = static_cast<float>(CurrentScene().Screen().WindowHeight());
    screen.dpi = Device().Facts().screenDpi > 0 ? Device().Facts().screenDpi : 160;
    screen.density = screen.dpi / 160;
    return screen;
}

float CurrentInterfaceHeight() {
    const CanvasScaler& screen = CurrentScene().Screen();
    // No usable scale yet; the negative result makes BannerHeightInUnits fall back to 1080.
    if (screen.Scale() <= 0) return -1;
    return static_cast<float>(screen.WindowHeight()) / screen.Scale();
}

}  // namespace platform
