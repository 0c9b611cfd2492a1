#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/core/AppContext.h"
#include "platform/sdl/SdlTextMeasurer.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

class SdlTextMeasuring : public testing_support::FreshApp {};

// The measure must wrap exactly as the renderer does, or scroll areas cut the last line of a rule page.
TEST_F(SdlTextMeasuring, MeasuredHeightsMatchWhatTheFontRenders) {
    SdlTextMeasurer measurer;
    const auto file = Resources().Find("Fonts/DejaVuSans");
    ASSERT_TRUE(file) << "fonts are copied into the build's resources";
    TTF_Font* font = TTF_OpenFont(file->string().c_str(), 32);
    ASSERT_NE(font, nullptr);
    const std::string rule =
        "Each player receives eight cards. The trump jack is the strongest card, then the nine, the ace and the ten.";
    for (int wrap : {300, 500, 800, 1200}) {
        SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, rule.c_str(), {255, 255, 255, 255}, wrap);
        ASSERT_NE(drawn, nullptr);
        const Vec2 measured = measurer.Measure(rule, 32, false, static_cast<float>(wrap));
        EXPECT_NEAR(measured.y, drawn->h, 2) << "wrapped at " << wrap;
        EXPECT_LE(measured.x, wrap) << "wrapped at " << wrap;
        SDL_FreeSurface(drawn);
    }
    TTF_CloseFont(font);
}

}  // namespace
