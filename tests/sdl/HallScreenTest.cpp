/*
 * Drives the hall screen through a hidden SDL window and reads the results back from its elements.
 * The fixture creates the backend, registers the screens, sets the Belote mode, loads the hall and
 * steps one frame, in that order. A click turns an element's canvas corners into window pixels,
 * queues a press and a release there and steps a frame after each, so input takes the same way as
 * a player's. The last test needs no window and checks only how the window size option is read.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppOptions.h"
#include "app/ScreenModules.h"
#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/templates/TemplateLoader.h"
#include "platform/sdl/SdlBackend.h"
#include "shell/screens/HallModule.h"
#include "shell/settings/GameConst.h"
#include "shell/ui/UIManager.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

// The hall in a real SDL window, clicked with real mouse events.
class HallScreenTest : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        SdlBackendOptions options;
        options.sound = false;
        options.hidden = true;  // 1280 x 720, as the game opens
        backend = SdlBackend::Create(options);
        ASSERT_NE(backend, nullptr);
        app::RegisterScreenModules();
        // The mode lives in a singleton and decides which targets the hall offers, so it is set
        // before the hall loads; the tests count on the Belote list starting at 501.
        shell::GameConst::GetInstance().gameMode = GameMode::Belote;
        ui::UIManager::GetInstance().LoadModule(shell::HallModule::ModuleName, ui::CanvasType::GameCanvas);
        // The cast gives null both when the module was not found and when it is of another type,
        // and the next line catches either.
        hall = dynamic_cast<shell::HallModule*>(ui::UIManager::GetInstance().FindModule(shell::HallModule::ModuleName));
        ASSERT_NE(hall, nullptr);
        screen = &hall->GetElement();
        EXPECT_EQ(screen->Parent(), &CurrentScene().GameCanvasRoot());
        backend->StepFrame(1.0 / 60);
    }
    void TearDown() override {
        // The backend goes first, while the app context it was created in still stands.
        backend.reset();
        FreshApp::TearDown();
    }
    // The on-screen rectangle of an element, in window pixels.
    SDL_FRect WindowRect(const Element& e) const {
        // Corner 1 is the top left and corner 3 the bottom right, which is enough as the elements
        // measured here are upright.
        const auto corners = e.WorldCorners();
        const Vec2 topLeft = CurrentScene().Screen().CanvasToWindow(corners[1]);
        const Vec2 bottomRight = CurrentScene().Screen().CanvasToWindow(corners[3]);
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
    // Queues one left-button event. The position is cut to whole pixels. The function returns void
    // because a fatal gtest assertion can only be used in such a function.
    static void Push(float x, float y, Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(x);
        e.button.y = static_cast<int>(y);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // Clicks the middle of the named element, which must exist in the hall. The rectangle is
    // measured once, so the release falls on the same point as the press even if the element
    // changes in the frame between them.
    void Click(const char* name) {
        const SDL_FRect r = WindowRect(*screen->FindDescendant(name));
        Push(r.x + r.w / 2, r.y + r.h / 2, SDL_MOUSEBUTTONDOWN);
        backend->StepFrame(1.0 / 60);
        Push(r.x + r.w / 2, r.y + r.h / 2, SDL_MOUSEBUTTONUP);
        backend->StepFrame(1.0 / 60);
    }
    // Reads the target from the text on the screen, so a test sees what the player sees and not
    // the module's own value.
    std::string Target() const { return screen->FindDescendant("Scores_Text#")->GetComponent<Text>()->GetText(); }

    std::unique_ptr<SdlBackend> backend;
    // Both pointers are borrowed; only the backend is owned by the fixture.
    Element* screen = nullptr;
    shell::HallModule* hall = nullptr;
};

TEST_F(HallScreenTest, StartSitsCentredBelowTheTargetAtAThumbFriendlySize) {
    const SDL_FRect start = WindowRect(*screen->FindDescendant("StartBtn#"));
    // Half of the 1280-pixel window, with one pixel allowed for rounding.
    EXPECT_NEAR(start.x + start.w / 2, 640, 1);
    EXPECT_GE(start.h, 90);  // 150 units at 2/3 scale
    const SDL_FRect target = WindowRect(*screen->FindDescendant("Scores_Text#"));
    // Window y grows downwards, so the lower edge of the target must have the smaller value.
    EXPECT_LT(target.y + target.h, start.y);
    for (const char* corner : {"PersonInfoBtn#", "SettingBtn#", "ModeBtn#"}) {
        const SDL_FRect r = WindowRect(*screen->FindDescendant(corner));
        EXPECT_GE(r.x, 0) << corner;
        EXPECT_LE(r.x + r.w, 1280) << corner;
        EXPECT_GE(r.y, 0) << corner;
        EXPECT_LE(r.y + r.h, 720) << corner;
    }
}

TEST_F(HallScreenTest, TargetsStepAndWrapTheDeclarationsTickFlipsAndTheModeChangesTheList) {
    struct Step {
        const char* button;
        const char* shown;
    };
    EXPECT_EQ(Target(), "501");
    // The list is 501, 701, 1001, 1501. The fourth Add goes past the end back to 501, and Reduce
    // from there goes past the start to 1501, which leaves the last place chosen for the mode
    // change below.
    for (const Step& step : {Step{"Add#", "701"}, Step{"Add#", "1001"}, Step{"Add#", "1501"}, Step{"Add#", "501"},
                             Step{"Reduce#", "1501"}}) {
        Click(step.button);
        EXPECT_EQ(Target(), step.shown) << step.button;
    }
    const Image* tick = screen->FindDescendant("Tick#")->GetComponent<Image>();
    // The tick is shown and hidden through its alpha, so the element is there to be found in both
    // states.
    EXPECT_EQ(tick->GetColor().a, 0);
    Click("DeclarationsBtn#");
    EXPECT_TRUE(hall->Is_DeClaration);
    EXPECT_EQ(tick->GetColor().a, 1);

    // Coinche's list at the same place: 701, 1001, 1501, 2501.
    Click("ModeBtn#");
    EXPECT_EQ(shell::GameConst::GetInstance().gameMode, GameMode::Coinche);
    EXPECT_EQ(Target(), "2501");
    // 2501 is the last of the Coinche list, so one more step wraps to its first value.
    Click("Add#");
    EXPECT_EQ(Target(), "701");

    // Each return to the hall starts the choices again.
    hall->OpenModuleView();
    // The mode is still Coinche, whose first target is 701 and not 501.
    EXPECT_EQ(Target(), "701");
    EXPECT_FALSE(hall->Is_DeClaration);
    EXPECT_EQ(tick->GetColor().a, 0);
}

TEST(AppOptionsTest, WindowSizesAreReadStrictly) {
    struct Case {
        const char* text;
        bool valid;
        int width, height;
    };
    // Either case of the x is taken. Refused are a missing side, a third side, a sign, and sizes
    // that are well formed but too small or too large, such as 12x7 and 99999x720.
    const Case cases[] = {{"1280x720", true, 1280, 720}, {"640X360", true, 640, 360}, {"1280", false, 0, 0},
                          {"x720", false, 0, 0},         {"12x7", false, 0, 0},       {"1280x720x3", false, 0, 0},
                          {"-1280x720", false, 0, 0},    {"99999x720", false, 0, 0},  {"", false, 0, 0}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(app::ParseWindowSize(c.text, w, h), c.valid) << c.text;
        // The numbers are compared only for accepted text; what a refused one leaves in w and h is
        // not laid down here.
        if (c.valid) {
            EXPECT_EQ(w, c.width) << c.text;
            EXPECT_EQ(h, c.height) << c.text;
        }
    }
}

}  // namespace
