/*
 * Runs the SDL backend in a hidden, silent 1280 x 720 window and checks input, drawing, saved
 * screenshots and device facts. A typical test builds elements under a canvas root of the current
 * scene, queues SDL events if it needs them, and calls StepFrame, which takes in the events and
 * draws. Results are then read from click counters, Input(), captured log lines or files in the
 * data folder. Some drawing tests compare no pixels: they pass when the frames finish and no error
 * is logged. The last test needs no window and only asks which texts count as Arabic.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlTextCache.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

// The backend lives inside the app context of FreshApp: made after the base SetUp, released before
// the base TearDown.
class SdlBackendTest : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        SdlBackendOptions options;
        options.width = 1280;
        options.height = 720;
        options.sound = false;
        options.hidden = true;
        backend = SdlBackend::Create(options);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use backend
        // without checking it.
        ASSERT_NE(backend, nullptr) << "SDL could not start with the dummy video driver";
    }
    void TearDown() override {
        backend.reset();
        FreshApp::TearDown();
    }
    // The listener holds a reference to clicks, so the counter must outlive every frame that can
    // click the button.
    Element* MakeButton(int& clicks) {
        Element* e = CurrentScene().UICanvasRoot().CreateChild("PlayBtn#");
        e->SetSizeDelta({480, 136});
        e->SetAnchoredPosition({0, -170});
        e->AddComponent<Image>()->SetColor(Color::FromBytes(0xF2, 0xB6, 0x32));
        e->AddComponent<Button>()->OnClick().AddListener([&clicks] { ++clicks; });
        auto* label = e->CreateChild("Label");
        // The label covers the whole button, so a press in the middle falls on the label's area
        // too and still has to reach the button.
        label->Stretch();
        label->AddComponent<Text>()->SetText("Play");
        return e;
    }
    // Coordinates are window pixels, not canvas units.
    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = 0;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
            // SDL marks mouse events made from touches with SDL_TOUCH_MOUSEID here; 0 is an
            // ordinary mouse.
            e.button.which = 0;
            e.button.clicks = 1;
        }
        // SDL copies the event, so the local may go. It returns 0 for a filtered event and a
        // negative number on error; 1 rules out both.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlBackendTest, RealMouseEventsClickAButton) {
    int clicks = 0;
    MakeButton(clicks);
    // Gives the new button a frame before any input arrives.
    backend->StepFrame(1.0 / 60);
    // The button is centred, 170 units below the middle: at 1280 x 720 that is (640, 360 + 170 * 2/3).
    const int x = 640, y = 360 + 113;
    // At 2/3 pixel a unit, the 480 x 136 button covers about 480 to 800 across and 428 to 518
    // down, so (640, 473) is its middle and (40, 40) is well outside.
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    backend->StepFrame(1.0 / 60);
    // The press alone is not a click; it counts on release.
    EXPECT_EQ(clicks, 0);
    PushMouse(SDL_MOUSEBUTTONUP, x, y);
    backend->StepFrame(1.0 / 60);
    EXPECT_EQ(clicks, 1);

    // Off the button: no click.
    PushMouse(SDL_MOUSEBUTTONDOWN, 40, 40);
    // Press and release are both queued before one frame here, unlike the click above, which
    // spread them over two.
    PushMouse(SDL_MOUSEBUTTONUP, 40, 40);
    backend->StepFrame(1.0 / 60);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlBackendTest, EscapeIsTheBackKey) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // Only the key symbol is set and the scancode stays zero, so the backend has to recognise the
    // key by its symbol.
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.state = SDL_PRESSED;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    backend->StepFrame(1.0 / 60);
    EXPECT_TRUE(Input().BackKeyDown());
    // No key-up was sent, yet the next frame reads false: BackKeyDown tells of the press, not of a
    // key held down.
    backend->StepFrame(1.0 / 60);
    EXPECT_FALSE(Input().BackKeyDown());
}

TEST_F(SdlBackendTest, DrawsTextAndPicturesAndSavesTheScreen) {
    LogCapture log;
    int clicks = 0;
    MakeButton(clicks);
    Element* missing = CurrentScene().GameCanvasRoot().CreateChild("Missing");
    missing->AddComponent<Image>()->SetSprite({"Art/NoSuchPicture", {}});
    auto* arabic = CurrentScene().GameCanvasRoot().CreateChild("Arabic")->AddComponent<Text>();
    // The letters are Arabic presentation forms, already shaped, next to Latin digits.
    arabic->SetText("ﺑﻠﻮﺕ 501");
    arabic->GetElement().SetSizeDelta({600, 100});
    // Two frames meet the missing picture twice, which is what gives the count of one warning its
    // meaning.
    backend->StepFrame(1.0 / 60);
    backend->StepFrame(1.0 / 60);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Picture \"Art/NoSuchPicture\" not found"), 1);  // once only
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Font"), 0) << "fonts should be copied into the build's resources";

    const auto file = DataFolder() / "screen.png";
    ASSERT_TRUE(backend->SaveScreen(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    const auto jpeg = DataFolder() / "support.jpg";
    // The same screen again, this time as a JPEG through the Device() interface.
    ASSERT_TRUE(Device().CaptureScreenJpeg(jpeg));
    EXPECT_GT(std::filesystem::file_size(jpeg), 1000u);
}

// The dummy driver draws with the software renderer, whose triangle path crashed on pictures scaled by
// some ratios (a 640 x 360 picture drawn twice as large, a full-canvas felt in a 1280 x 720 window).
TEST_F(SdlBackendTest, PicturesDrawRotatedFlippedAndScaledByAnyRatio) {
    const auto root = Resources().Root();
    std::filesystem::create_directories(DataFolder() / "res" / "Art");
    for (auto [name, w, h] : {std::tuple{"Small", 640, 360}, std::tuple{"Felt", 1920, 1080}}) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 20, 120, 60, 255));
        ASSERT_TRUE(
            SavePicturePng(picture, (DataFolder() / "res" / "Art" / (std::string(name) + ".png")).string().c_str()));
        SDL_FreeSurface(picture);
    }
    // Switched only after the asserts above, so a picture that cannot be saved ends the test with
    // the root unchanged.
    AppContext::Current().SetResourceRoot(DataFolder() / "res");
    struct Case {
        const char* picture;
        Vec2 size;
        float rotation;
        Vec3 scale;
        // 1 leaves the image with its default fill; only a smaller value switches it to a radial
        // one.
        float radialFill = 1;
    };
    // At 2/3 pixel a unit, the full-canvas felt shrinks from 1920 to 1280 pixels, while Small at
    // 1280 units grows from 640 to about 853. Negative scales flip, and 10 units at 0.01 come to
    // less than a tenth of a pixel.
    const Case cases[] = {
        {"Art/Felt", {1920, 1080}, 0, {1, 1, 1}},        {"Art/Small", {1280, 720}, 0, {1, 1, 1}},
        {"Art/Small", {640, 360}, 33, {1, 1, 1}},        {"Art/Small", {640, 360}, 0, {-1, 1, 1}},
        {"Art/Small", {300, 200}, 90, {1, -2, 1}},       {"Art/Felt", {10, 10}, 0, {0.01f, 0.01f, 1}},
        {"Art/Small", {1280, 720}, 0, {1, 1, 1}, 0.25f}, {"Art/Small", {1280, 720}, 0, {1, 1, 1}, 0.5f},
        {"Art/Felt", {1920, 1080}, 0, {1, 1, 1}, 0.8f},  {"Art/Small", {640, 360}, 45, {1, 1, 1}, 0.6f}};
    for (const Case& c : cases) {
        Element* e = CurrentScene().GameCanvasRoot().CreateChild("Picture");
        e->SetSizeDelta(c.size);
        e->SetRotation(c.rotation);
        e->SetLocalScale(c.scale);
        auto* image = e->AddComponent<Image>();
        image->SetSprite({c.picture, {}});
        if (c.radialFill < 1) {
            image->SetFillMethod(FillMethod::Radial360);
            image->SetFillAmount(c.radialFill);
        }
        // Nothing is compared: a case passes when its frame is drawn without a crash.
        backend->StepFrame(1.0 / 60);
        // Removed so that each frame draws one case alone.
        e->Destroy();
    }
    backend->StepFrame(1.0 / 60);
    AppContext::Current().SetResourceRoot(root);
}

TEST_F(SdlBackendTest, DeviceFactsComeFromTheSystem) {
    const DeviceFacts& facts = Device().Facts();
    EXPECT_FALSE(facts.systemLanguage.empty());
    // A POSIX locale name such as fr_FR must not come through with its underscore. The values
    // differ between machines, so only their shape is checked.
    EXPECT_EQ(facts.systemLanguage.find('_'), std::string::npos);
    EXPECT_FALSE(facts.appVersionName.empty());
    EXPECT_FALSE(facts.operatingSystem.empty());
}

TEST_F(SdlBackendTest, ALatinNameInAnArabicLineIsDrawnInBothFaces) {
    LogCapture log;
    auto* mixed = CurrentScene().GameCanvasRoot().CreateChild("Mixed")->AddComponent<Text>();
    mixed->SetText("ﺍﻟﻼﻋﺐ Bob 501");
    mixed->SetWrap(false);
    mixed->GetElement().SetSizeDelta({900, 100});
    // The same Arabic word and number without the Latin name, 150 units lower, to compare with the
    // mixed line in the saved picture.
    auto* arabicOnly = CurrentScene().GameCanvasRoot().CreateChild("ArabicOnly")->AddComponent<Text>();
    arabicOnly->SetText("ﺍﻟﻼﻋﺐ 501");
    arabicOnly->SetWrap(false);
    arabicOnly->GetElement().SetAnchoredPosition({0, -150});
    backend->StepFrame(1.0 / 60);
    backend->StepFrame(1.0 / 60);
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
    EXPECT_TRUE(backend->SaveScreen(DataFolder() / "mixed.png"));
    // Set to an existing folder, this keeps the picture for a look by eye; copy_file throws if the
    // folder is not there. Overwriting lets the test run again with the same folder.
    if (const char* keep = std::getenv("BELOTE_KEEP_SHOTS"))
        std::filesystem::copy_file(DataFolder() / "mixed.png", std::filesystem::path(keep) / "mixed.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

TEST(SdlTextCacheTest, ArabicLettersPickTheArabicFace) {
    struct Case {
        const char* text;
        bool arabic;
    };
    // Both plain Arabic letters and presentation forms must count. Accented Latin and Greek are
    // also more than one byte a letter in UTF-8, so a test for non-ASCII bytes would not do.
    const Case cases[] = {{"Belote", false}, {"Coinché 501", false}, {"بلوت", true},
                          {"ﺑﻠﻮﺕ", true},    {"Ελληνικά", false},    {"", false}};
    for (const Case& c : cases) EXPECT_EQ(SdlTextCache::HasArabic(c.text), c.arabic) << c.text;
}

}  // namespace
