/*
 * Runs the title screen inside a hidden backend and checks it as a player meets it: where it lies
 * in the window, how it answers mouse presses, and what it shows when its pictures are absent. The
 * module is loaded through the UI manager, and input goes in as SDL events that take effect when a
 * frame is stepped. A separate test at the end covers how window sizes are read from text.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppOptions.h"
#include "app/ScreenModules.h"
#include "app/TitleModule.h"
#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/templates/TemplateLoader.h"
#include "platform/sdl/SdlBackend.h"
#include "shell/ui/AssetManager.h"
#include "shell/ui/UIManager.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

class TitleModuleTest : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        SdlBackendOptions options;
        options.sound = false;
        options.hidden = true;  // 1280 x 720, as the game opens
        backend = SdlBackend::Create(options);
        ASSERT_NE(backend, nullptr);
        // Comes before LoadModule, which asks for the module by name.
        app::RegisterScreenModules();
        ui::UIManager::GetInstance().LoadModule(app::TitleModule::Name, ui::CanvasType::GameCanvas);
        // The cast gives null both for a module that was not found and for one of another type, so
        // the next check covers both.
        title = dynamic_cast<app::TitleModule*>(ui::UIManager::GetInstance().FindModule(app::TitleModule::Name));
        ASSERT_NE(title, nullptr);
        screen = &title->GetElement();
        EXPECT_EQ(screen->Parent(), &CurrentScene().GameCanvasRoot());
        // One frame runs before a test measures or clicks anything.
        backend->StepFrame(1.0 / 60);
    }
    void TearDown() override {
        backend.reset();
        FreshApp::TearDown();
    }
    // The on-screen rectangle of an element, in window pixels.
    SDL_FRect WindowRect(const Element& e) const {
        // Corner 1 is the top left and corner 3 the bottom right. Two corners are enough only for
        // an upright element; a turned one is not described by this rectangle.
        const auto corners = e.WorldCorners();
        const Vec2 topLeft = CurrentScene().Screen().CanvasToWindow(corners[1]);
        const Vec2 bottomRight = CurrentScene().Screen().CanvasToWindow(corners[3]);
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
    // Queues one half of a click, the press or the release, at a window position cut to whole
    // pixels. Nothing reacts until the next StepFrame. SDL_PushEvent returns 1 only when the event
    // was really queued.
    static void Click(float x, float y, Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(x);
        e.button.y = static_cast<int>(y);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    std::unique_ptr<SdlBackend> backend;
    Element* screen = nullptr;
    app::TitleModule* title = nullptr;
};

TEST_F(TitleModuleTest, LaidOutCentredAtAPhoneFriendlySizeIn1280x720) {
    const SDL_FRect play = WindowRect(*screen->FindDescendant("PlayBtn#"));
    EXPECT_NEAR(play.x + play.w / 2, 640, 1);
    EXPECT_NEAR(play.w, 320, 1);  // a thumb-sized target: 480 x 160 units at 2/3 scale
    // 160 units at 2/3 scale make 106.67 pixels; the tolerance of one pixel leaves room for
    // rounding.
    EXPECT_NEAR(play.h, 106.7, 1);
    const SDL_FRect titleRect = WindowRect(*screen->FindDescendant("Title#"));
    EXPECT_NEAR(titleRect.x + titleRect.w / 2, 640, 1);
    // Window y grows downwards, so the title's bottom edge must have the smaller value.
    EXPECT_LT(titleRect.y + titleRect.h, play.y);  // the name sits above the button
    EXPECT_GE(titleRect.x, 0);
    EXPECT_LE(titleRect.x + titleRect.w, 1280);
}

TEST_F(TitleModuleTest, PlayShowsItIsPressedAndAnswersInTheStatusLine) {
    Element* playElement = screen->FindDescendant("PlayBtn#");
    auto* play = playElement->GetComponent<Button>();
    auto* status = screen->FindDescendant("Status#")->GetComponent<Text>();
    const std::string before = status->GetText();
    const SDL_FRect r = WindowRect(*playElement);

    Click(r.x + r.w / 2, r.y + r.h / 2, SDL_MOUSEBUTTONDOWN);
    // The press gets a frame of its own, since the pressed state can only be seen between the
    // press and the release.
    backend->StepFrame(1.0 / 60);
    EXPECT_TRUE(play->IsPressed());
    Click(r.x + r.w / 2, r.y + r.h / 2, SDL_MOUSEBUTTONUP);
    backend->StepFrame(1.0 / 60);
    EXPECT_FALSE(play->IsPressed());
    EXPECT_EQ(title->PlayPresses(), 1);
    EXPECT_NE(status->GetText(), before);
    const std::string first = status->GetText();

    // Five pixels inside the corner, to show that the button answers away from its middle too.
    // Press and release arrive in the same frame, so a tap shorter than a frame must still count.
    Click(r.x + 5, r.y + 5, SDL_MOUSEBUTTONDOWN);
    Click(r.x + 5, r.y + 5, SDL_MOUSEBUTTONUP);
    backend->StepFrame(1.0 / 60);
    EXPECT_EQ(title->PlayPresses(), 2);
    // Compared with the first answer, not with the opening text: the line has to change again on
    // the second press.
    EXPECT_NE(status->GetText(), first);
}

TEST_F(TitleModuleTest, WithoutTheArtBuildItKeepsItsShapeInFlatColours) {
    // Resources holding the template but none of its pictures.
    const auto root = Resources().Root();
    std::filesystem::create_directories(DataFolder() / "bare" / "UI");
    std::filesystem::copy_file(root / "UI" / "TitleModule.json", DataFolder() / "bare" / "UI" / "TitleModule.json");
    AppContext::Current().SetResourceRoot(DataFolder() / "bare");
    // SetUp has already loaded this template from the full resources, so the cache is emptied to
    // have it read from the bare folder.
    TemplateLoader::GetInstance().ClearCache();
    // Starts before the screen is built, so warnings given while it is being made are caught.
    LogCapture log;
    Element* bare =
        ui::AssetManager::GetInstance().InstantiateAsset(app::TitleModule::Name, CurrentScene().UICanvasRoot());
    ASSERT_NE(bare, nullptr);
    // This second title screen is put together by hand on the UI canvas, apart from the one SetUp
    // loaded through the manager.
    bare->AddComponent<app::TitleModule>();
    const Image* play = bare->FindDescendant("PlayBtn#")->GetComponent<Image>();
    EXPECT_TRUE(play->GetSprite().Empty());
    EXPECT_NE(play->GetColor(), Color::White());  // a visible button still
    // Exactly one: the absent picture must be reported, but not over and over.
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Art/Interface/Button_Gold"), 1);
    AppContext::Current().SetResourceRoot(root);
}

TEST(AppOptionsTest, WindowSizesAreReadStrictly) {
    struct Case {
        const char* text;
        bool valid;
        int width, height;
    };
    // Both form and range count. A capital X passes, while 12x7 and 99999x720 are well formed and
    // still refused for their size. A missing half, a third number or a minus sign is refused as
    // well.
    const Case cases[] = {{"1280x720", true, 1280, 720}, {"640X360", true, 640, 360}, {"1280", false, 0, 0},
                          {"x720", false, 0, 0},         {"12x7", false, 0, 0},       {"1280x720x3", false, 0, 0},
                          {"-1280x720", false, 0, 0},    {"99999x720", false, 0, 0},  {"", false, 0, 0}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(app::ParseWindowSize(c.text, w, h), c.valid) << c.text;
        // Width and height are compared only for accepted texts, so the test leaves open what a
        // refused one does to them.
        if (c.valid) {
            EXPECT_EQ(w, c.width) << c.text;
            EXPECT_EQ(h, c.height) << c.text;
        }
    }
}

}  // namespace
