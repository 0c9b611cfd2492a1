#pragma once
// How tall the banner is: 50 density-independent pixels on a small screen (400 dp high or less),
// 90 otherwise, in screen pixels at the screen's dpi; and that height in the interface's units.

namespace platform {

struct BannerScreen {
    float screenHeightPixels = 0;
    float density = 1;  // device pixels per density-independent pixel
    float dpi = 160;
};

float BannerHeightPixels(const BannerScreen& screen);
// interfaceHeight: the interface's height in layout units; negative when not measurable.
float BannerHeightInUnits(float interfaceHeight, float bannerPixels, float screenHeightPixels);

// The running game's screen: the window's height and the display's dpi.
BannerScreen CurrentBannerScreen();
// The window's height in layout units (the reference canvas is letterboxed into it).
float CurrentInterfaceHeight();

}  // namespace platform
