#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/AppContext.h"
#include "platform/engine/components/Text.h"
#include "platform/sdl/SdlTextCache.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

class SdlTextCaching : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        // A failed assertion in SetUp ends it early but TearDown still runs, so either pointer may
        // be null here.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        FreshApp::TearDown();
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// The serial stands for the text: a new text must never be drawn from the texture of the old one, and
// the same words under another serial share their texture.
TEST_F(SdlTextCaching, TextsAreFoundBySerialButNeverConfused) {
    Text label;
    label.SetText("Pass");
    const std::uint64_t first = label.TextSerial();
    label.SetText("Pass");
    EXPECT_EQ(label.TextSerial(), first) << "the same words keep their serial";
    label.SetText("Belote et rebelote !");
    const std::uint64_t second = label.TextSerial();
    EXPECT_NE(second, first);

    SdlTextCache texts(renderer);
    TextLookup lookup;
    lookup.pixelSize = 24;
    lookup.text = "Pass";
    lookup.serial = first;
    // Held by reference and read again after further Get calls, so an entry must stay in place
    // while others are added.
    const SdlTextCache::Rendered& pass = texts.Get(lookup);
    ASSERT_NE(pass.texture, nullptr);
    lookup.text = label.GetText();
    lookup.serial = second;
    const SdlTextCache::Rendered& longer = texts.Get(lookup);
    ASSERT_NE(longer.texture, nullptr);
    EXPECT_GT(longer.width, pass.width);

    lookup.text = "Pass";
    // Zero stands for no serial, which leaves only the words to go by.
    lookup.serial = 0;
    EXPECT_EQ(texts.Get(lookup).texture, pass.texture) << "found by its words without a serial";
    // A serial the cache has not met: it has to fall back on the words and find the existing
    // texture.
    lookup.serial = second + 1000;
    EXPECT_EQ(texts.Get(lookup).texture, pass.texture) << "another element with the same words";
    lookup.pixelSize = 30;
    lookup.serial = first;
    EXPECT_NE(texts.Get(lookup).texture, pass.texture) << "another size is another texture";

    // Unused texts and their serials go, and come back drawn afresh.
    for (int frame = 0; frame < 200; ++frame) texts.EndFrame();
    // The serial is still the first one, so this asks again for the very entry that went unused
    // for 200 frames.
    lookup.pixelSize = 24;
    lookup.text = "Pass";
    EXPECT_NE(texts.Get(lookup).texture, nullptr);
}

// Faces come from the resource folder in use: one without the Arabic faces draws Arabic with the Latin
// face, and one without any draws nothing, without a crash.
TEST_F(SdlTextCaching, MissingFacesFallBackToLatinThenToNothing) {
    const auto root = Resources().Root();
    const auto fonts = DataFolder() / "res" / "Fonts";
    std::filesystem::create_directories(fonts);
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        std::filesystem::copy_file(root / "Fonts" / name, fonts / name);
    AppContext::Current().SetResourceRoot(DataFolder() / "res");
    TextLookup arabic;
    arabic.pixelSize = 24;
    arabic.text = "\u0645\u0631\u062D\u0628\u0627";  // shaped or not, Arabic letters
    {
        SdlTextCache texts(renderer);
        EXPECT_NE(texts.Get(arabic).texture, nullptr) << "drawn with the Latin face";
    }
    std::filesystem::remove_all(fonts);
    {
        SdlTextCache texts(renderer);
        EXPECT_EQ(texts.Get(arabic).texture, nullptr);
        TextLookup latin = arabic;
        latin.text = "Pass";
        EXPECT_EQ(texts.Get(latin).texture, nullptr);
    }
    AppContext::Current().SetResourceRoot(root);
}

}  // namespace
