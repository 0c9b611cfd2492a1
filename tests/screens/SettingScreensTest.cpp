// The home settings panel and the game settings screen over the hall, driven through the engine's
// input as a player drives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameServices.h"
#include "platform/core/AnalyticsSink.h"
#include "platform/core/AppContext.h"
#include "platform/core/FileRead.h"
#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Switch.h"
#include "platform/engine/components/Text.h"
#include "platform/time/MainLoop.h"
#include "progress/animations/AnimationManager.h"
#include "rules/PlayerController.h"
#include "shell/localization/ComputerPlayerNames.h"
#include "shell/localization/LanguageService.h"
#include "shell/screens/ChildScroll.h"
#include "shell/screens/HallModule.h"
#include "shell/screens/HomeSettingModule.h"
#include "shell/screens/SettingModule.h"
#include "shell/settings/GameConst.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIView.h"
#include "shell/ui/UIViewController.h"
#include "tests/support/HeadlessApp.h"

namespace {

using platform::GameMode;
using shell::LanguageService;

// A screen that another part of the game builds, standing in so the buttons that open it can be seen
// to do so.
class StandInModule : public ui::UIModuleBase {
public:
    void OpenModuleView() override { ++opened; }
    int opened = 0;
};

// Each test starts in the loaded hall, in English and in Belote mode. The helpers then go the
// player's way: OpenHome taps a hall button, OpenSettings taps a button on the panel OpenHome
// returned, and Tap works on the module it is given. Checks read widgets, the settings object, the
// saved file and the analytics log.
class SettingScreensTest : public testing_support::HeadlessApp {
protected:
    // The window size is assigned first so that it is in place while HeadlessApp::SetUp runs.
    // Language and mode are set before the hall is loaded, so the hall opens with them.
    void SetUp() override {
        windowWidth = 1280;
        windowHeight = 720;
        HeadlessApp::SetUp();
        app::ConnectGameServices({"en", true});
        LanguageService::GetInstance().SetCurrentLanguage(shell::EN);
        themes::SpriteManger::Init();
        shell::GameConst::GetInstance().gameMode = GameMode::Belote;
        ui::UIManager& modules = ui::UIManager::GetInstance();
        modules.LoadModule(shell::HallModule::ModuleName, ui::CanvasType::GameCanvas);
        hall = dynamic_cast<shell::HallModule*>(modules.FindModule(shell::HallModule::ModuleName));
        // A fatal failure here keeps googletest from running the test body, so the tests may use
        // hall without checking it.
        ASSERT_NE(hall, nullptr);
        Frames(5);
    }

    // Steps at 60 frames to the second: Frames(30) is half a second of steps, Frames(2) just
    // enough for a tap to be handled.
    void Frames(int count) { backend->StepFrames(count, 1.0 / 60); }
    // Waits on the game clock instead of a frame count, because the speed setting tested here
    // changes that clock's time factor. The end time is fixed before the first step.
    void Seconds(double gameSeconds) {
        const double until = platform::MainLoop().Clock().GameTime() + gameSeconds;
        backend->StepUntil([until] { return platform::MainLoop().Clock().GameTime() >= until; }, 30);
    }

    // The tap lands on the hall's own button, so the hall has to be uncovered when this is called.
    // A test that calls it again must first let the earlier panel finish closing.
    shell::HomeSettingModule& OpenHome() {
        backend->TapElement(hall->FindWidget("SettingBtn#")->RectTrans());
        Frames(30);
        auto* home = dynamic_cast<shell::HomeSettingModule*>(
            ui::UIManager::GetInstance().FindModule(shell::HomeSettingModule::ModuleName));
        EXPECT_NE(home, nullptr);
        return *home;
    }
    // Goes through the home panel, which stays open underneath. Tests rely on that: they look up
    // HomeSettingModule afterwards and expect the back key to uncover it.
    shell::SettingModule& OpenSettings() {
        Tap(OpenHome(), "GameSettingBtn#");
        Frames(30);
        auto* settings = dynamic_cast<shell::SettingModule*>(
            ui::UIManager::GetInstance().FindModule(shell::SettingModule::ModuleName));
        EXPECT_NE(settings, nullptr);
        return *settings;
    }
    // A missing widget is reported by name, but the assertion leaves only this helper and the
    // calling test goes on. Two frames let the handler run while a closing fade is still under
    // way, so what is checked right after a tap happened at the tap.
    void Tap(ui::UIModuleBase& module, const std::string& widget) {
        ui::UIWidget* found = module.FindWidget(widget);
        ASSERT_NE(found, nullptr) << widget;
        backend->TapElement(found->RectTrans());
        Frames(2);
    }
    // The name must belong to a widget of the module; the same holds for TextOf and SwitchOf,
    // which also need it to carry a text or a switch.
    static platform::Element& Widget(ui::UIModuleBase& module, const std::string& widget) {
        return module.FindWidget(widget)->RectTrans();
    }
    static std::string TextOf(ui::UIModuleBase& module, const std::string& widget) {
        return module.FindWidget(widget)->Text()->GetText();
    }
    static platform::Switch& SwitchOf(ui::UIModuleBase& module, const std::string& widget) {
        return *module.FindWidget(widget)->Switch();
    }
    // Looks the key up in the language current at the call, so one expectation serves English,
    // Arabic and French. A missing key gives "Not Found", which shows up in the failed comparison.
    static std::string Word(const char* key) { return LanguageService::GetInstance().GetStringByKey(key, "Not Found"); }
    // A running total over what the audio backend has played, matched by a part of the path. Tests
    // therefore expect 0, 1, 2 as they go on, not a count per tap.
    int SwitchSounds() const {
        const auto& played = backend->Audio().Played();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [](const std::string& path) {
            return path.find("SwitchBtn") != std::string::npos;
        }));
    }
    // Counts occurrences in the whole log text, not lines, so a name inside a longer word counts
    // too; callers put quotes into short names such as "Style" to avoid that. The log grows
    // through a test, so most callers take a count before the action and compare. No log file
    // counts as 0.
    static int EventsNamed(const std::string& name) {
        const auto text = platform::ReadWholeFile(platform::AnalyticsSink::LogFile());
        if (!text) return 0;
        int count = 0;
        for (std::size_t at = text->find(name); at != std::string::npos; at = text->find(name, at + 1)) ++count;
        return count;
    }
    // An unreadable file gives an empty text, so a search for a saved tag fails the expectation.
    static std::string SettingsFile() {
        return platform::ReadWholeFile(shell::GameConst::SettingFilePath()).value_or("");
    }
    // Reads the module's own active flag, not its place on the stack: a panel covered by another
    // screen still counts as open, and a closing one does until its fade has ended.
    static bool IsOpen(const ui::UIModuleBase& module) { return module.GetElement().ActiveSelf(); }

    shell::HallModule* hall = nullptr;
};

// The settings are changed directly, before the screen exists to the player, so the switches must
// take their positions from them. Moving a switch into position must not act like a tap, which
// would log an event, play a sound or flip the setting back.
TEST_F(SettingScreensTest, OpeningWithSoundOffSetsTheSwitchesWithoutAnyHandler) {
    shell::GameConst& settings = shell::GameConst::GetInstance();
    settings.soundsOpen = false;
    settings.quickGame = true;
    settings.tipsOpen = true;
    // The sound switch reports under "Button_Tips".
    const int soundEvents = EventsNamed("Button_Tips");
    shell::SettingModule& screen = OpenSettings();

    EXPECT_EQ(SwitchOf(screen, "SoundSlider#").Value(), 1);     // 0 is on
    EXPECT_EQ(SwitchOf(screen, "GameModeSlider#").Value(), 1);  // 1 is fast
    EXPECT_EQ(SwitchOf(screen, "TipsOpenSlider#").Value(), 0);
    EXPECT_EQ(TextOf(screen, "OptionText_Sound#"), Word("OFF"));
    EXPECT_EQ(TextOf(screen, "OptionText_Speed#"), Word("Fast"));
    EXPECT_EQ(TextOf(screen, "OptionText_TipsOpen#"), Word("ON"));
    EXPECT_EQ(TextOf(screen, "OptionText_Language#"), "English");
    EXPECT_FALSE(settings.soundsOpen);
    // This shows that no handler ran: one would have logged the event, as the taps in the next
    // test do.
    EXPECT_EQ(EventsNamed("Button_Tips"), soundEvents);
    EXPECT_EQ(SwitchSounds(), 0);
}

// The order inside the handler is what is tested. Turning sound off must mute before the switch
// sound is asked for, and turning it on must restore the volume first; the number of sounds played
// tells the two orders apart.
TEST_F(SettingScreensTest, SoundComesBackBeforeItsSwitchSoundAndGoesSilently) {
    shell::SettingModule& screen = OpenSettings();
    // Without this start the first tap would turn the sound on and the checks below would read the
    // wrong way round.
    ASSERT_TRUE(platform::Audio().MasterVolumeOn());

    Tap(screen, "SoundSlider#");  // to off: nothing heard
    EXPECT_FALSE(shell::GameConst::GetInstance().soundsOpen);
    EXPECT_FALSE(platform::Audio().MasterVolumeOn());
    EXPECT_EQ(SwitchSounds(), 0);
    EXPECT_EQ(TextOf(screen, "OptionText_Sound#"), Word("OFF"));

    Tap(screen, "SoundSlider#");  // back on: the switch is heard, so the volume came first
    EXPECT_TRUE(shell::GameConst::GetInstance().soundsOpen);
    EXPECT_TRUE(platform::Audio().MasterVolumeOn());
    EXPECT_EQ(SwitchSounds(), 1);
    EXPECT_EQ(TextOf(screen, "OptionText_Sound#"), Word("ON"));
    EXPECT_EQ(EventsNamed("Button_Tips"), 2 * 2);  // both services, both taps

    // With sound on, switching something off is heard as well, so the total goes from 1 to 2.
    Tap(screen, "TipsOpenSlider#");
    EXPECT_FALSE(shell::GameConst::GetInstance().tipsOpen);
    EXPECT_EQ(TextOf(screen, "OptionText_TipsOpen#"), Word("OFF"));
    EXPECT_EQ(SwitchSounds(), 2);
}

TEST_F(SettingScreensTest, FastSpeedRunsTheClockFasterBeforeTheScreenCloses) {
    // Applies the stored settings to the clock, giving the slow factor 1.5 to compare with the 2.5
    // after the tap.
    shell::GameConst::GameConfigSetting();
    EXPECT_DOUBLE_EQ(platform::MainLoop().Clock().TimeFactor(), 1.5);
    shell::SettingModule& screen = OpenSettings();
    Tap(screen, "GameModeSlider#");
    EXPECT_TRUE(shell::GameConst::GetInstance().quickGame);
    // The screen has to be open still, or the new factor could have come from closing it.
    EXPECT_TRUE(IsOpen(screen));
    EXPECT_DOUBLE_EQ(platform::MainLoop().Clock().TimeFactor(), 2.5);
    EXPECT_EQ(TextOf(screen, "OptionText_Speed#"), Word("Fast"));

    // Done saves what was chosen and closes after the mask has faded.
    Tap(screen, "DoneBtn#");
    EXPECT_NE(SettingsFile().find("<GameSpeed>True</GameSpeed>"), std::string::npos) << SettingsFile();
    // The file was checked before this wait, so saving does not depend on the fade. The extra 0.1
    // carries the clock past the fade's last frame.
    Seconds(shell::SettingModule::kMaskFadeSeconds + 0.1);
    EXPECT_FALSE(IsOpen(screen));
}

// Follows two switches, Belote to Coinche and back. Each pass starts again from the hall, so the
// panel must really have closed before the next OpenHome.
TEST_F(SettingScreensTest, SwitchingTheModeTwiceClosesAndSavesEachTimeAndTheHallFollows) {
    struct Step {
        GameMode mode;
        const char* saved;
        const char* target;
        const char* buttonLogo;  // the mode a tap switches to next
    };
    // The order matters: SetUp chose Belote, so the first tap gives Coinche. The button's logo
    // shows the other mode, hence GameMode_b while Coinche is played.
    for (const Step& step : {Step{GameMode::Coinche, "<gameModex>C</gameModex>", "701", "GameMode_b"},
                             Step{GameMode::Belote, "<gameModex>B</gameModex>", "501", "GameMode_c"}}) {
        shell::HomeSettingModule& home = OpenHome();
        Tap(home, "GameModeBtn#");
        EXPECT_EQ(shell::GameConst::GetInstance().gameMode, step.mode);
        EXPECT_NE(SettingsFile().find(step.saved), std::string::npos) << SettingsFile();
        // The target score changes at the tap, 501 to 701 in the first pass, while the hall's logo
        // is checked only after its animation.
        EXPECT_EQ(TextOf(*hall, "Scores_Text#"), step.target);
        EXPECT_EQ(home.FindWidget("GameModeLogo#")->Image()->GetSprite(),
                  themes::SpriteManger::GetLanguageSprite(step.buttonLogo));
        Seconds(shell::HomeSettingModule::kMaskFadeSeconds + 0.1);
        EXPECT_FALSE(IsOpen(home));
        Seconds(progress::AnimationManager::kLogoSqueezeSeconds + progress::AnimationManager::kLogoGrowSeconds);
        // The hall's logo flips to the new mode's picture once the flip has ended.
        EXPECT_EQ(hall->FindWidget("TableLogoText#")->Image()->GetSprite(),
                  themes::SpriteManger::GetGameModeSprite("logo_hall"));
    }
}

TEST_F(SettingScreensTest, TheRulesButtonOpensTheBookOfTheCurrentMode) {
    ui::UIManager& modules = ui::UIManager::GetInstance();
    StandInModule* books[2] = {};
    const char* names[2] = {"RulesModule", "CoincheRulesModule"};
    for (int i = 0; i < 2; ++i) {
        modules.RegisterModuleType(names[i], [](platform::Element& e) { return e.AddComponent<StandInModule>(); }, {});
        platform::Element* holder = platform::CurrentScene().UICanvasRoot().CreateChild(names[i]);
        books[i] = holder->AddComponent<StandInModule>();
        modules.AddModule(books[i]);
    }
    // Set directly, so no switch animation or closing panel comes between the mode and the rules
    // button.
    shell::GameConst::GetInstance().gameMode = GameMode::Coinche;
    Tap(OpenHome(), "RulesBtn#");
    EXPECT_EQ(books[1]->opened, 1);
    // Index 0 is the Belote book; it has to stay shut, or the button would be opening both.
    EXPECT_EQ(books[0]->opened, 0);
}

TEST_F(SettingScreensTest, TheHomePanelButtonsReportThemselvesAndOpenWhatIsThere) {
    struct Case {
        const char* button;
        const char* logged;
    };
    // The panel stays open under what a button opens; the back key closes that screen again, so the
    // next button is tapped on the panel.
    const Case cases[] = {{"StyleBtn#", "\"Style\""},
                          {"Privacy#", "\"Private\""},
                          {"RulesBtn#", "\"Rule\""},
                          {"GameSettingBtn#", "\"Games\""}};
    shell::HomeSettingModule& home = OpenHome();
    for (const Case& c : cases) {
        const int before = EventsNamed(c.logged);
        Tap(home, c.button);
        EXPECT_EQ(EventsNamed(c.logged), before + 2) << c.button;  // both services
        EXPECT_TRUE(IsOpen(home)) << c.button;
        // The settings button comes last in the table and its screen is left open for the final
        // check.
        if (std::string(c.button) == "GameSettingBtn#") break;
        // Some buttons may put no screen on top. Pressing back then would close the home panel
        // itself and the next tap would have nothing to land on.
        if (ui::UIViewController::GetInstance()->Top() != &home) {
            backend->BackKey();
            Seconds(1.5);
        }
    }
    EXPECT_TRUE(IsOpen(*ui::UIManager::GetInstance().FindModule(shell::SettingModule::ModuleName)));
}

// Choosing the language already in use raises no change event, so the reload must come from the
// button's own handler. The test plants wrong names and an empty picture first; finding them
// replaced proves the reload.
TEST_F(SettingScreensTest, TappingTheCurrentLanguageStillReloadsPicturesAndNames) {
    shell::SettingModule& screen = OpenSettings();
    Tap(screen, "LanguageBtn#");
    Seconds(shell::SettingModule::kPanelChangeSeconds + 0.5);
    ASSERT_TRUE(screen.languagePanel->IsVisible());
    EXPECT_FALSE(screen.SettingPanelView()->GetElement().ActiveSelf());

    int changes = 0;
    LanguageService::GetInstance().ChangeLanguageEvent.Add([&changes] { ++changes; });
    rules::PlayerController& seats = rules::PlayerController::GetInstance();
    // No real list holds just this name, so a list left untouched cannot pass for a reloaded one.
    seats.SetNameLists({"Stale"}, {"Stale"});
    auto* home = dynamic_cast<shell::HomeSettingModule*>(ui::UIManager::GetInstance().FindModule("HomeSettingModule"));
    home->FindWidget("GameModeLogo#")->Image()->SetSprite({});
    const int languageEvents = EventsNamed("Button_Language");

    Tap(screen, "English#");
    EXPECT_EQ(changes, 0);  // the service did nothing
    EXPECT_EQ(EventsNamed("Button_Language"), languageEvents + 2);
    EXPECT_EQ(seats.Male, shell::ComputerPlayerNames::GetInstance().Male);
    EXPECT_NE(seats.Male, std::vector<std::string>{"Stale"});
    EXPECT_EQ(home->FindWidget("GameModeLogo#")->Image()->GetSprite(),
              themes::SpriteManger::GetLanguageSprite("GameMode_c"));
    const auto* look = Widget(screen, "English#").GetComponent<platform::Image>();
    // Image 1 marks the chosen language and image 0 the others, as the French button shows.
    EXPECT_EQ(look->GetSprite(), screen.languageImages[1]);
    EXPECT_EQ(Widget(screen, "French#").GetComponent<platform::Image>()->GetSprite(), screen.languageImages[0]);
}

// Labels must change in place. The two elements are looked up once, before any switch, and read
// again after each one, so a label that took its text only when created would fail.
TEST_F(SettingScreensTest, ArabicThenFrenchReachesTextsAlreadyShownAndTheComputerNames) {
    shell::SettingModule& screen = OpenSettings();
    auto* home = dynamic_cast<shell::HomeSettingModule*>(ui::UIManager::GetInstance().FindModule("HomeSettingModule"));
    const platform::Element* startLabel = hall->GetElement().FindDescendant("StartBtnLabel");
    const platform::Element* titleLabel = screen.GetElement().FindDescendant("SettingTitle");
    Tap(screen, "LanguageBtn#");
    Seconds(shell::SettingModule::kPanelChangeSeconds + 0.5);

    // Each word serves twice, as the widget's name with # added and as the folder the service must
    // report. French comes last, and the checks after the loop depend on it.
    for (const char* folder : {"Arabic", "French"}) {
        Tap(screen, std::string(folder) + "#");
        LanguageService& languages = LanguageService::GetInstance();
        EXPECT_EQ(languages.CurrentFolderName(), folder);
        // The expected text comes from the language file itself; if the entry were missing, the
        // fallback "?" would not match a real label.
        EXPECT_EQ(startLabel->GetComponent<platform::Text>()->GetText(), languages.GetFromFile("Menu", "Play", "?"))
            << folder;
        EXPECT_EQ(titleLabel->GetComponent<platform::Text>()->GetText(),
                  languages.GetFromFile("Menu", "SettingsTitle", "?"))
            << folder;
        EXPECT_EQ(TextOf(*home, "GameModeText#"), languages.GetFromFile("Menu", "SwitchMode", "?")) << folder;
        EXPECT_EQ(TextOf(screen, "OptionText_Language#"), Word("Localization")) << folder;
        EXPECT_EQ(rules::PlayerController::GetInstance().Male, shell::ComputerPlayerNames::GetInstance().Male);
        EXPECT_EQ(hall->FindWidget("ModeBtn#")->Image()->GetSprite(),
                  themes::SpriteManger::GetGameModeSprite("GameMode"))
            << folder;
    }
    // The default -1 stands for nothing stored, so the check needs the choice to have been
    // written.
    EXPECT_EQ(platform::Preferences().GetInt("Language_Quarvel", -1), shell::FR);

    // Back on the first panel the labels speak French too.
    Tap(screen, "LanguageBackBtn#");
    Seconds(shell::SettingModule::kPanelChangeSeconds + 0.5);
    EXPECT_TRUE(screen.SettingPanelView()->IsVisible());
    EXPECT_EQ(TextOf(screen, "OptionText_Speed#"), Word("Slow"));
}

// Screens lie hall, home panel, settings from the bottom up, and each back key must remove just
// the top one. The waits let a closing screen go inactive before the next key.
TEST_F(SettingScreensTest, TheBackKeyClosesTheTopmostScreenFirst) {
    shell::SettingModule& screen = OpenSettings();
    auto* home = dynamic_cast<shell::HomeSettingModule*>(ui::UIManager::GetInstance().FindModule("HomeSettingModule"));
    // Changed without a tap, so no switch handler can have saved it; the text found in the file
    // must come from closing the screen.
    shell::GameConst::GetInstance().tipsOpen = false;  // saved by whichever closes

    backend->BackKey();
    Seconds(shell::SettingModule::kMaskFadeSeconds + 0.1);
    EXPECT_FALSE(IsOpen(screen));
    EXPECT_TRUE(IsOpen(*home));
    EXPECT_NE(SettingsFile().find("<tipsOpen>False</tipsOpen>"), std::string::npos);

    backend->BackKey();
    Seconds(shell::HomeSettingModule::kMaskFadeSeconds + 0.1);
    EXPECT_FALSE(IsOpen(*home));
    EXPECT_TRUE(IsOpen(*hall));
    EXPECT_EQ(ui::UIViewController::GetInstance()->Top(), hall);

    // Closing from the language panel takes that panel away too.
    OpenSettings();
    // Uses the reference from the first opening, which holds because closing only deactivates the
    // module and opening shows the same object again.
    Tap(screen, "LanguageBtn#");
    Seconds(shell::SettingModule::kPanelChangeSeconds + 0.5);
    backend->BackKey();
    Seconds(shell::SettingModule::kMaskFadeSeconds + 0.1);
    EXPECT_FALSE(IsOpen(screen));
    // Reopening must start on the first panel, not on the language panel that was showing when the
    // screen closed.
    OpenSettings();
    EXPECT_FALSE(screen.languagePanel->GetElement().ActiveSelf());
    EXPECT_TRUE(screen.SettingPanelView()->GetElement().ActiveSelf());
}

// Needs no app, as the check works on the move alone. The rows differ in which part is larger,
// whatever the signs: 9 across and 10 down scrolls, 10 across and 9 up does not, and no movement
// at all does not.
TEST(ChildScrollTest, OnlyMostlyVerticalMovesScroll) {
    struct Case {
        platform::Vec2 move;
        bool vertical;
    };
    const Case cases[] = {{{0, 10}, true},  {{0, -10}, true},  {{4, 10}, true},  {{-4, -10}, true}, {{10, 9}, false},
                          {{10, 0}, false}, {{-10, 2}, false}, {{9, -10}, true}, {{0, 0}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(shell::ChildScroll::IsVerticalMove(c.move), c.vertical) << c.move.x << ", " << c.move.y;
}

// The switches lie inside the scrolling list, so one drag could move both. The test makes one drag
// in each direction and checks that the other control did not react.
TEST_F(SettingScreensTest, ASidewaysDragSlidesASwitchAndAVerticalOneScrollsTheList) {
    shell::SettingModule& screen = OpenSettings();
    // A list longer than its view, as a longer list of settings would be.
    platform::Element& content = *Widget(screen, "SettingScroll#").Find("Content");
    // The added 300 gives the list room to scroll; the start position is read after it, as
    // resizing may move the content.
    content.SetSizeDelta(content.SizeDelta() + platform::Vec2{0, 300});
    const platform::Vec2 start = content.AnchoredPosition();

    // Hints: 0 is on, so sliding the knob right turns them off; the list stays.
    platform::Switch& hints = SwitchOf(screen, "TipsOpenSlider#");
    const platform::Vec2 at = hints.GetElement().WorldPosition();
    // Runs from 40 left of the switch's position to 60 right of it, 100 across with no vertical
    // part.
    backend->DragCanvas(at - platform::Vec2{40, 0}, at + platform::Vec2{60, 0});
    Frames(2);
    EXPECT_EQ(hints.Value(), 1);
    EXPECT_FALSE(shell::GameConst::GetInstance().tipsOpen);
    EXPECT_EQ(content.AnchoredPosition().y, start.y);

    // Up, starting on the speed switch: the list scrolls and the switch stays where it was.
    platform::Switch& speed = SwitchOf(screen, "GameModeSlider#");
    const platform::Vec2 knob = speed.GetElement().WorldPosition();
    backend->DragCanvas(knob, knob + platform::Vec2{0, 200});
    Frames(30);
    // Dragging up raises the content, so its y grows.
    EXPECT_GT(content.AnchoredPosition().y, start.y);
    EXPECT_EQ(speed.Value(), 0);
    EXPECT_FALSE(shell::GameConst::GetInstance().quickGame);
    // The scroll must leave the switch usable, or later taps on it would do nothing.
    EXPECT_TRUE(speed.Interactable());
}

}  // namespace
