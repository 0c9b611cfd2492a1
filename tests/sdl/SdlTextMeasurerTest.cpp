// Headless measuring must break lines exactly where the window draws them, in Latin and Arabic text,
// or scroll areas cut the last line of a rule page and the text-fit check answers for another layout.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/core/AppContext.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextMeasurer.h"
#include "platform/sdl/TtfTextBlock.h"
#include "shell/localization/ArabicRevertUtil.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

class SdlTextMeasuring : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(target, nullptr);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
        FreshApp::TearDown();
    }
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(SdlTextMeasuring, MeasuredSizesAreTheSizesTheWindowDraws) {
    ASSERT_TRUE(Resources().Find("Fonts/NotoSansArabic-Regular")) << "fonts are copied into the build's resources";
    SdlTextCache cache(renderer);
    SdlTextMeasurer measurer;
    const std::string texts[] = {
        "Each player receives eight cards. The trump jack is the strongest card, then the nine, the ace and the ten.",
        shell::ArabicRevertUtil::Fix("يحصل كل لاعب على ثماني أوراق. الولد في الطرنيب هو أقوى ورقة، ثم التسعة ثم "
                                     "الآص ثم العشرة، ويلعب فريق Jean ضد فريق Marie حتى ٥٠١ نقطة."),
        "Two lines\nof text",
    };
    for (const std::string& text : texts) {
        for (int wrap : {0, 300, 500, 800}) {
            for (bool bold : {false, true}) {
                TextLookup request;
                request.text = text;
                request.pixelSize = 32;
                request.bold = bold;
                request.wrapPixels = wrap;
                const auto& drawn = cache.Get(request);
                ASSERT_NE(drawn.texture, nullptr);
                const Vec2 measured = measurer.Measure(text, 32, bold, static_cast<float>(wrap));
                EXPECT_EQ(measured.x, drawn.width) << text << " wrapped at " << wrap;
                EXPECT_EQ(measured.y, drawn.height) << text << " wrapped at " << wrap;
                if (wrap > 0) {
                    EXPECT_LE(measured.x, wrap) << text;
                }
            }
        }
    }
}

// The fallback face draws what the Arabic face lacks, on wrapped lines as on single ones: every run
// is measured with the face that draws it.
TEST_F(SdlTextMeasuring, LatinInsideArabicUsesTheLatinFaceOnWrappedLines) {
    const auto arabicFile = Resources().Find("Fonts/NotoSansArabic-Regular");
    const auto latinFile = Resources().Find("Fonts/DejaVuSans");
    ASSERT_TRUE(arabicFile && latinFile);
    TTF_Init();
    TTF_Font* arabic = TTF_OpenFont(arabicFile->string().c_str(), 32);
    TTF_Font* latin = TTF_OpenFont(latinFile->string().c_str(), 32);
    ASSERT_TRUE(arabic && latin);
    const std::string line = shell::ArabicRevertUtil::Fix("ضد Marie");
    const float alone = TtfLineWidth({arabic, nullptr}, line);
    const float mixed = TtfLineWidth({arabic, latin}, line);
    int latinWidth = 0, h = 0;
    TTF_SizeUTF8(latin, "Marie", &latinWidth, &h);
    int arabicWord = 0;
    TTF_SizeUTF8(arabic, shell::ArabicRevertUtil::Fix("ضد").c_str(), &arabicWord, &h);
    EXPECT_NE(alone, mixed);
    EXPECT_GE(mixed, static_cast<float>(latinWidth + arabicWord));
    const auto lines = TtfLayoutLines({arabic, latin}, line + " " + line, static_cast<int>(mixed) + 4);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].width, mixed);
    TTF_CloseFont(arabic);
    TTF_CloseFont(latin);
}

}  // namespace

// Noto Sans Arabic leaves room for stacked marks (over two ems a line); the game's Arabic has none, so a
// line takes about what a Latin line of its size takes, and a label fits the box a Latin one fits.
TEST_F(SdlTextMeasuring, AnArabicLineIsAsTallAsItsLettersNotItsFacesRoom) {
    SdlTextMeasurer measurer;
    const std::string arabic = shell::ArabicRevertUtil::Fix("إيقاف مؤقت الجولة يحصل");
    const float latin = measurer.Measure("Paused", 32, false, 0).y;
    const float oneLine = measurer.Measure(arabic, 32, false, 0).y;
    EXPECT_LE(oneLine, 32 * 1.5f);
    EXPECT_GE(oneLine, latin);
    EXPECT_EQ(measurer.Measure(arabic + "\n" + arabic, 32, false, 0).y, 2 * oneLine);

    // The window draws it at the measured height.
    SdlTextCache cache(renderer);
    TextLookup request;
    request.text = arabic;
    request.pixelSize = 32;
    const auto& drawn = cache.Get(request);
    ASSERT_NE(drawn.texture, nullptr);
    EXPECT_EQ(drawn.height, static_cast<int>(oneLine));
}

// In a tight box the lines' pictures overlap; the second line must not wipe out the dots below the
// first (a yeh's two dots sit under the baseline).
TEST_F(SdlTextMeasuring, LinesOfATightBoxKeepTheMarksBelowTheLineAbove) {
    ASSERT_EQ(TTF_Init(), 0);
    const auto arabicFile = Resources().Find("Fonts/NotoSansArabic-Regular");
    const auto latinFile = Resources().Find("Fonts/DejaVuSans");
    ASSERT_TRUE(arabicFile && latinFile);
    TTF_Font* arabic = TTF_OpenFont(arabicFile->string().c_str(), 40);
    TTF_Font* latin = TTF_OpenFont(latinFile->string().c_str(), 40);
    ASSERT_TRUE(arabic && latin);
    const TtfFaces faces{arabic, latin};
    const TtfLineBox box = TtfLineBoxOf(faces, 40);
    ASSERT_GT(box.cutTop, 0);
    const std::string word = shell::ArabicRevertUtil::Fix("\u0641\u064A");  // "in": feh, yeh
    SDL_Surface* block = TtfRenderLines(faces, TtfLayoutLines(faces, word + "\n" + word, 0), 1, box);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->format->format, SDL_PIXELFORMAT_ARGB8888);
    // The first line's baseline lies 0.98 em down; its marks below reach some 0.4 em further.
    const int baseline = TTF_FontAscent(arabic) - box.cutTop;
    int inkBelow = 0;
    for (int y = baseline + 4; y < std::min(block->h, box.lineSkip); ++y)
        for (int x = 0; x < block->w; ++x) {
            const auto* row = static_cast<const Uint8*>(block->pixels) + y * block->pitch;
            if (reinterpret_cast<const Uint32*>(row)[x] >> 24) ++inkBelow;
        }
    EXPECT_GT(inkBelow, 20);
    SDL_FreeSurface(block);
    TTF_CloseFont(arabic);
    TTF_CloseFont(latin);
    TTF_Quit();
}
