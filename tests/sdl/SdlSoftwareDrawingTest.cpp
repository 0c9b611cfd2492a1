#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/AppContext.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Image.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlScaledCopies.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

struct Rgb {
    int r, g, b;
};

// Copies only as many bytes as the format uses into a zeroed 32-bit value, so surfaces with three
// bytes a pixel can be read as well as those with four. The pitch counts bytes, not pixels, and
// may include padding at the row's end. The point must lie inside the surface.
Rgb PixelAt(SDL_Surface* surface, int x, int y) {
    Uint32 pixel = 0;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    std::memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return {r, g, b};
}

// A picture whose left half is red and right half blue.
SDL_Surface* TwoColours(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    // Painted over the blue, with the half rounded down: a width of 5 gives two red columns and
    // three blue ones.
    const SDL_Rect left{0, 0, w / 2, h};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    // The caller frees the surface.
    return s;
}

class SdlScaledCopying : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        // A software renderer draws into the memory of the surface it is given, so a test can read
        // the result straight from screen. The surface has to outlive the renderer.
        renderer = SDL_CreateSoftwareRenderer(screen);
        ASSERT_NE(renderer, nullptr);
        SDL_Surface* picture = TwoColours(32, 32);
        texture = SDL_CreateTextureFromSurface(renderer, picture);
        // The texture holds its own copy of the pixels, so the picture can go at once.
        SDL_FreeSurface(picture);
        ASSERT_NE(texture, nullptr);
    }
    void TearDown() override {
        // The order matters: destroying a renderer frees its textures too, so the texture goes
        // first, and the surface goes last because the renderer draws into it.
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(screen);
        FreshApp::TearDown();
    }
    SDL_Surface* screen = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

// A copy is made only for a size asked for on two frames running, holds the scaled picture, leaves the
// renderer as it was, and goes once it is no longer drawn.
TEST_F(SdlScaledCopying, CopiesSteadySizesOnlyAndDropsUnusedOnes) {
    SdlScaledCopies copies(renderer);
    const SDL_Rect whole{0, 0, 32, 32};
    const SDL_Rect clip{5, 6, 20, 30};
    // Set before any copy exists, so the checks further down can tell whether making one disturbed
    // the clip.
    SDL_RenderSetClipRect(renderer, &clip);

    EXPECT_EQ(copies.Get(texture, whole, 16, 16).texture, nullptr) << "first sight: drawn scaled";
    EXPECT_EQ(copies.Get(texture, whole, 16, 16).texture, nullptr) << "twice in one frame is not steady";
    // The angle is part of what is asked for. This first request for a quarter turn falls in the
    // same frame as the unturned ones, so a single EndFrame makes both steady.
    EXPECT_EQ(copies.Get(texture, whole, 16, 16, 90).texture, nullptr);
    copies.EndFrame();
    SDL_Texture* copy = copies.Get(texture, whole, 16, 16).texture;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copies.Get(texture, whole, 16, 16).texture, copy);
    EXPECT_EQ(copies.Get(texture, whole, 24, 16).texture, nullptr) << "another size starts over";
    int w = 0, h = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);
    // Same size as the plain copy but turned, so it must get a texture of its own.
    const SdlScaledCopies::Kept turned = copies.Get(texture, whole, 16, 16, 90);
    ASSERT_NE(turned.texture, nullptr);
    EXPECT_NE(turned.texture, copy);

    SDL_Rect after{};
    SDL_RenderGetClipRect(renderer, &after);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer));
    EXPECT_EQ(after.x, clip.x);
    EXPECT_EQ(after.w, clip.w);
    // A null target means drawing goes to the renderer's default, here the screen surface.
    EXPECT_EQ(SDL_GetRenderTarget(renderer), nullptr);

    // The clip covers only x 5 to 24 and y 6 to 35. Left on, it would keep the copy from reaching
    // the probe at x = 2.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect at{0, 0, 16, 16};
    SDL_RenderCopy(renderer, copy, nullptr, &at);
    SDL_RenderPresent(renderer);
    // Turned a quarter clockwise, the red left half is on top.
    const SDL_Rect below{0, 20, turned.width, turned.height};
    SDL_RenderCopy(renderer, turned.texture, nullptr, &below);
    // Drawing calls may be queued until the frame is presented, so this has to come before the
    // pixels are read.
    SDL_RenderPresent(renderer);
    // The 32 pixel picture is halved, which puts its seam at x = 8. The probes at 2 and 13 stay
    // clear of any blending around it.
    const Rgb left = PixelAt(screen, 2, 8), right = PixelAt(screen, 13, 8);
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.b, 0);
    EXPECT_EQ(right.r, 0);
    EXPECT_EQ(right.b, 255);
    // The turned copy fills y 20 to 35 with its seam at 28, so 22 lies in the upper half and 33 in
    // the lower.
    const Rgb top = PixelAt(screen, 8, 22), bottom = PixelAt(screen, 8, 33);
    EXPECT_EQ(top.r, 255);
    EXPECT_EQ(bottom.b, 255);

    // The plain and the turned 16 x 16 copies. The 24 x 16 size was asked for in one frame only
    // and made none.
    EXPECT_EQ(copies.Count(), 2u);
    // Sixty frames more than KeepFrames, so the test does not pin the exact frame on which a copy
    // is dropped.
    for (int frame = 0; frame < SdlScaledCopies::KeepFrames + 60; ++frame) copies.EndFrame();
    EXPECT_EQ(copies.Count(), 0u);
}

class SdlSoftwareDrawing : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        SdlBackendOptions options;
        options.width = 640;
        options.height = 360;
        options.sound = false;
        options.hidden = true;
        backend = SdlBackend::Create(options);
        ASSERT_NE(backend, nullptr);
        ASSERT_TRUE(backend->SoftwareRenderer()) << "the dummy driver draws in software";
    }
    void TearDown() override {
        backend.reset();
        FreshApp::TearDown();
    }
    SDL_Surface* Screen(const char* name) {
        const auto file = DataFolder() / name;
        if (!backend->SaveScreen(file)) return nullptr;
        SDL_Surface* loaded = LoadPicture(file.string().c_str());
        return loaded;
    }
    std::unique_ptr<SdlBackend> backend;
};

// Drawn through a kept copy (from the third frame on) a scaled or turned picture looks as it did when
// it was drawn on the fly; a plain bar filled less than half way still shows its filled part.
TEST_F(SdlSoftwareDrawing, KeptCopiesAndFillsDrawWhatTheFrameAsks) {
    const auto root = Resources().Root();
    std::filesystem::create_directories(DataFolder() / "res" / "Art");
    SDL_Surface* picture = TwoColours(400, 200);
    ASSERT_TRUE(SavePicturePng(picture, (DataFolder() / "res" / "Art" / "Halves.png").string().c_str()));
    SDL_FreeSurface(picture);
    AppContext::Current().SetResourceRoot(DataFolder() / "res");

    Element* halves = CurrentScene().GameCanvasRoot().CreateChild("Halves");
    halves->SetSizeDelta({900, 450});
    halves->SetAnchoredPosition({-300, 200});
    halves->AddComponent<Image>()->SetSprite({"Art/Halves", {}});
    // Turned upside down: the blue half on the left.
    Element* turned = CurrentScene().GameCanvasRoot().CreateChild("Turned");
    turned->SetSizeDelta({600, 300});
    turned->SetAnchoredPosition({500, 200});
    turned->SetRotation(180);
    turned->AddComponent<Image>()->SetSprite({"Art/Halves", {}});
    Element* bar = CurrentScene().GameCanvasRoot().CreateChild("Bar");
    bar->SetSizeDelta({1000, 100});
    bar->SetAnchoredPosition({0, -350});
    auto* fill = bar->AddComponent<Image>();
    fill->SetColor(Color::FromBytes(0, 200, 0));
    fill->SetFillMethod(FillMethod::Horizontal);
    fill->SetFillAmount(0.3f);

    // Canvas 1920 x 1080 in 640 x 360: the picture spans x 60..360, y 15..165 in the window.
    struct Probe {
        int x, y;
        Rgb expected;
    };
    const Probe probes[] = {{100, 90, {255, 0, 0}},
                            {320, 90, {0, 0, 255}},
                            {230, 300, {0, 200, 0}},
                            {420, 90, {0, 0, 255}},
                            {550, 90, {255, 0, 0}}};
    backend->StepFrame(1.0 / 60);
    for (int frame = 0; frame < 3; ++frame) {
        SDL_Surface* screen = Screen("frame.png");
        ASSERT_NE(screen, nullptr);
        for (const Probe& p : probes) {
            const Rgb got = PixelAt(screen, p.x, p.y);
            EXPECT_EQ(got.r, p.expected.r) << "frame " << frame << " at " << p.x << "," << p.y;
            EXPECT_EQ(got.g, p.expected.g) << "frame " << frame << " at " << p.x << "," << p.y;
            EXPECT_EQ(got.b, p.expected.b) << "frame " << frame << " at " << p.x << "," << p.y;
        }
        SDL_FreeSurface(screen);
        backend->StepFrame(1.0 / 60);
    }
    AppContext::Current().SetResourceRoot(root);
}

SDL_Surface* Filled(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return s;
}

// A whole picture is read from the smallest copy painted beside it that is at least as high as it is
// drawn; taller than every copy, shown in part, or with a copy that cannot be read, it is the picture
// itself.
TEST_F(SdlSoftwareDrawing, WholePicturesComeFromTheSmallestCopyAsHighAsTheyAreDrawn) {
    const auto root = Resources().Root();
    const auto art = DataFolder() / "res" / "Art";
    std::filesystem::create_directories(art);
    struct File {
        const char* name;
        int w, h;
        Rgb colour;
    };
    for (const File& f : {File{"Cloth.png", 400, 200, {255, 0, 0}}, File{"Cloth@100.png", 200, 100, {0, 255, 0}},
                          File{"Cloth@50.png", 100, 50, {0, 0, 255}}, File{"Plain.png", 40, 20, {255, 255, 0}}}) {
        SDL_Surface* picture = Filled(f.w, f.h, f.colour.r, f.colour.g, f.colour.b);
        ASSERT_TRUE(SavePicturePng(picture, (art / f.name).string().c_str()));
        SDL_FreeSurface(picture);
    }
    std::ofstream(art / "Plain@10.png") << "not a picture";
    AppContext::Current().SetResourceRoot(DataFolder() / "res");

    // The canvas is drawn at a third of its size in the 640 x 360 window.
    struct Case {
        const char* picture;
        SpriteRect part;
        float canvasHeight;
        int windowX, windowY;
        Rgb expected;
    };
    const Case cases[] = {
        {"Art/Cloth", {}, 330, 60, 60, {255, 0, 0}},                   // 110 pixels: taller than every copy
        {"Art/Cloth", {}, 300, 160, 60, {0, 255, 0}},                  // 100 pixels: the copy 100 high
        {"Art/Cloth", {}, 120, 260, 60, {0, 0, 255}},                  // 40 pixels: the copy 50 high
        {"Art/Cloth", {0, 0, 400, 200}, 120, 360, 60, {0, 0, 255}},    // the whole picture, named by its size
        {"Art/Cloth", {200, 0, 200, 200}, 120, 460, 60, {255, 0, 0}},  // a part: the picture itself
        {"Art/Plain", {}, 24, 560, 60, {255, 255, 0}},                 // its copy cannot be read
    };
    for (const Case& c : cases) {
        Element* e = CurrentScene().GameCanvasRoot().CreateChild("Probe");
        e->SetSizeDelta({c.canvasHeight, c.canvasHeight});
        // Window pixel (x, y) from the canvas centre, a third of the canvas units.
        e->SetAnchoredPosition({c.windowX * 3.0f - 960, 540 - c.windowY * 3.0f});
        e->AddComponent<Image>()->SetSprite({c.picture, c.part});
    }
    backend->StepFrame(1.0 / 60);
    SDL_Surface* screen = Screen("copies.png");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        const Rgb got = PixelAt(screen, c.windowX, c.windowY);
        EXPECT_EQ(got.r, c.expected.r) << c.picture << " drawn " << c.canvasHeight / 3 << " pixels high";
        EXPECT_EQ(got.g, c.expected.g) << c.picture << " drawn " << c.canvasHeight / 3 << " pixels high";
        EXPECT_EQ(got.b, c.expected.b) << c.picture << " drawn " << c.canvasHeight / 3 << " pixels high";
    }
    SDL_FreeSurface(screen);
    AppContext::Current().SetResourceRoot(root);
}

// A see-through picture drawn at its own size from a fractional position, or within a pixel of it, is
// copied pixel for pixel: columns one pixel wide stay pure, where filtering would blend them.
TEST_F(SdlSoftwareDrawing, PicturesWithinAPixelOfTheirSizeAreCopiedNotFiltered) {
    const auto root = Resources().Root();
    const auto art = DataFolder() / "res" / "Art";
    std::filesystem::create_directories(art);
    SDL_Surface* stripes = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_RGBA32);
    for (int x = 0; x < 30; ++x) {
        const SDL_Rect column{x, 0, 1, 20};
        SDL_FillRect(
            stripes, &column,
            x % 2 ? SDL_MapRGBA(stripes->format, 0, 0, 255, 255) : SDL_MapRGBA(stripes->format, 255, 0, 0, 255));
    }
    const SDL_Rect clearTop{0, 0, 30, 1};
    SDL_FillRect(stripes, &clearTop, SDL_MapRGBA(stripes->format, 0, 0, 0, 0));
    ASSERT_TRUE(SavePicturePng(stripes, (art / "Stripes.png").string().c_str()));
    SDL_FreeSurface(stripes);
    AppContext::Current().SetResourceRoot(DataFolder() / "res");

    // Three canvas units a window pixel; each probe's left edge lies 0.4 pixel past a whole pixel.
    struct Case {
        Vec2 canvasSize;
        int windowX;
    };
    const Case cases[] = {{{90, 60}, 100}, {{89, 61}, 300}, {{91, 59}, 500}};
    for (const Case& c : cases) {
        Element* e = CurrentScene().GameCanvasRoot().CreateChild("Stripes");
        e->SetSizeDelta(c.canvasSize);
        e->SetAnchoredPosition({(c.windowX + 0.4f) * 3 + c.canvasSize.x / 2 - 960, 540 - 180 * 3.0f});
        e->AddComponent<Image>()->SetSprite({"Art/Stripes", {}});
    }
    for (int frame = 0; frame < 3; ++frame) backend->StepFrame(1.0 / 60);  // past the copies' first frames
    SDL_Surface* screen = Screen("stripes.png");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        int pure = 0, blended = 0;
        for (int x = c.windowX + 2; x < c.windowX + 28; ++x)
            for (int y = 175; y < 185; ++y) {
                const Rgb got = PixelAt(screen, x, y);
                const bool isPure = got.g == 0 && ((got.r == 255 && got.b == 0) || (got.r == 0 && got.b == 255));
                (isPure ? pure : blended) += 1;
            }
        EXPECT_EQ(blended, 0) << "drawn " << c.canvasSize.x / 3 << " x " << c.canvasSize.y / 3 << " pixels";
        EXPECT_EQ(pure, 26 * 10);
    }
    SDL_FreeSurface(screen);
    AppContext::Current().SetResourceRoot(root);
}

}  // namespace
