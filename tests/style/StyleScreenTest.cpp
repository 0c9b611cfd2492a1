/*
 * Plays the style screen in a headless game and checks what is drawn, stored, saved and sent to
 * analytics. Tapping a lock's cover records the reward wanted and the index clicked; VideoADReward
 * then pays it out, and the screen opens that lock and stores the whole list as text in the
 * preferences. Picking an open style is a separate step that changes GameConst and the settings
 * file. The tests share process-wide state, namely the UI manager, the preferences and
 * ADClient::rewardType, so a payout goes to whichever reward was set last. Frames have to run
 * after an action before its effect is checked.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "app/GameServices.h"
#include "app/ScreenModules.h"
#include "app/StartScreens.h"
#include "flow/game/GameFSM.h"
#include "flow/table/CardInstance.h"
#include "platform/core/AnalyticsSink.h"
#include "platform/core/AppContext.h"
#include "platform/core/FileRead.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/sdl/SdlOffscreenPicture.h"
#include "players/hints/TipsManager.h"
#include "services/ads/ADClient.h"
#include "shell/screens/ChangeThemModule.h"
#include "shell/settings/GameConst.h"
#include "shell/settings/GameData.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/ActionManager.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIViewController.h"
#include "tests/support/HeadlessApp.h"

namespace {

using platform::Element;
using services::ADClient;
using services::RewardType;
using shell::ChangeThemModule;
using shell::GameConst;
using shell::GameData;

// The hall with the table waiting behind it and the style screen opened over them, as the home
// settings panel opens it; driven by taps and the back key.
class StyleScreen : public testing_support::HeadlessApp {
protected:
    // The constructor runs before SetUp, so the window size is in place when HeadlessApp::SetUp
    // starts.
    StyleScreen() {
        windowWidth = 1280;
        windowHeight = 720;
    }
    void SetUp() override {
        HeadlessApp::SetUp();
        Start("en");
    }
    // A run of the game on a device in that language.
    void Start(const std::string& language) {
        app::ConnectGameServices({language, true});
        app::RegisterScreenModules();
        // Modules are loaded by name, so their registration has to come first. The table is only
        // preloaded, while the hall is opened.
        ui::UIManager& modules = ui::UIManager::GetInstance();
        modules.PreLoadModule("GameModule", ui::CanvasType::GameCanvas);
        modules.LoadModule("HallModule", ui::CanvasType::GameCanvas);
        Frames(5);
    }
    // The next run, keeping the stored unlocks and the settings file of this one.
    void Restart(const std::string& language = "en") {
        // These are copied before TearDown, because the new run starts with its own preferences
        // and data folder.
        const std::string themes = Stored(GameData::unlockThemeKey), cards = Stored(GameData::unlockCarSuitKey);
        const std::string settings = SettingsFile();
        HeadlessApp::TearDown();
        HeadlessApp::SetUp();
        // Empty texts are not written back, so a key that was never stored stays absent and
        // HasStored keeps its meaning after a restart.
        if (!themes.empty()) platform::Preferences().SetString(GameData::unlockThemeKey, themes);
        if (!cards.empty()) platform::Preferences().SetString(GameData::unlockCarSuitKey, cards);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Start runs.
        if (!settings.empty()) std::ofstream(platform::DataFolder() / "GameSetting.xml") << settings;
        Start(language);
    }
    // Opens the screen through the UI manager and gives it 30 frames, half a second of game time,
    // before handing it out.
    ChangeThemModule& Open() {
        ui::UIManager::GetInstance().LoadModule(ChangeThemModule::ModuleName, ui::CanvasType::UICanvas);
        Frames(30);
        auto* style =
            dynamic_cast<ChangeThemModule*>(ui::UIManager::GetInstance().FindModule(ChangeThemModule::ModuleName));
        EXPECT_NE(style, nullptr);
        return *style;
    }
    // Each frame advances the game by a sixtieth of a second, so 60 frames are one second of game
    // time, however long they take to run.
    void Frames(int count) { backend->StepFrames(count, 1.0 / 60); }
    // Tells whether the tap landed. Two frames follow in either case, so the caller sees the
    // result of the tap.
    bool Tap(const char* name) {
        const bool tapped = backend->TapNamed(name);
        Frames(2);
        return tapped;
    }
    static Element& Named(const char* name) {
        Element* e = platform::HeadlessBackend::FindNamed(name);
        EXPECT_NE(e, nullptr) << name;
        return *e;
    }
    // Pictures are compared by the texture name of the sprite, not by pixels.
    static std::string Shown(const char* name) {
        return Named(name).GetComponent<platform::Image>()->GetSprite().texture;
    }
    static std::string Theme(int index) {
        return themes::SpriteManger::GetThemeSprite("BGImage" + std::to_string(index)).texture;
    }
    static bool Available(const char* name) { return Named(name).GetComponent<platform::Button>()->Interactable(); }
    // An element that does not exist counts as not shown, unlike in Named, where a missing one is
    // a failure.
    static bool Shows(const char* name) {
        Element* e = platform::HeadlessBackend::FindNamed(name);
        return e && e->ActiveInHierarchy();
    }
    static std::string Stored(const std::string& key) { return platform::Preferences().GetString(key, ""); }
    static bool HasStored(const std::string& key) { return platform::Preferences().HasKey(key); }
    // How often the analytics file holds this text since the run began; each event goes to both services.
    static int Sent(const std::string& text) {
        const auto log = platform::ReadWholeFile(platform::AnalyticsSink::LogFile());
        int count = 0;
        // A missing log file starts the search at npos, so the loop never touches the empty
        // optional and the count is 0.
        for (std::size_t at = log ? log->find(text) : std::string::npos; at != std::string::npos;
             at = log->find(text, at + 1))
            ++count;
        return count;
    }
    static std::string SettingsFile() {
        return platform::ReadWholeFile(platform::DataFolder() / "GameSetting.xml").value_or("");
    }
    static bool HintShows() { return players::TipsManager::GetInstance().IsShowing(); }
    // A game started by the hall's start button, run until the human's cards show their faces.
    void PlayUntilFacesShow() {
        // Runs a real game machine instead of placing cards by hand, so the faces come from the
        // normal deal. Both waits are bounded, to 1800 frames (30 seconds of game time) and 3600
        // frames (a minute), so a stuck game ends the wait. An ASSERT here leaves only this
        // helper, so a caller that needs cards has to check that some are shown.
        auto* game = platform::CurrentScene().SystemRoot().CreateChild("GameFSM")->AddComponent<flow::GameFSM>();
        app::ConnectStartScreens(*game, false);
        // The machine goes through the lobby to the hall first.
        for (int frame = 0; frame < 60 * 30 && game->stateName != "initParam"; ++frame) Frames(1);
        ASSERT_EQ(game->stateName, "initParam");
        Frames(30);
        ASSERT_TRUE(Tap("StartBtn#"));
        for (int frame = 0; frame < 60 * 60 && ShownFaces().empty(); ++frame) Frames(1);
    }
    // The textures of the cards on the table that show their face.
    static std::vector<std::string> ShownFaces() {
        std::vector<std::string> faces;
        // The lambda calls itself for the children, which needs a named std::function. It visits
        // the whole game canvas and collects only cards that are face up.
        const std::function<void(const Element&)> walk = [&](const Element& e) {
            if (const auto* card = e.GetComponent<flow::CardInstance>(); card && card->isShowingCardFace)
                faces.push_back(e.GetComponent<platform::Image>()->GetSprite().texture);
            for (std::size_t i = 0; i < e.ChildCount(); ++i) walk(*e.Child(i));
        };
        walk(platform::CurrentScene().GameCanvasRoot());
        return faces;
    }
    // A payout of the rewarded video for this reward.
    static void Payout(RewardType reward) {
        // The reward type decides who receives the payout. Setting it here lets a test pay for
        // something other than the last lock tapped.
        ADClient::rewardType = reward;
        ui::ActionManager::VideoADReward();
    }
};

TEST_F(StyleScreen, AFreshInstallOffersTheFreeStylesAndLocksTheOthersWithoutStoringAnything) {
    ChangeThemModule& style = Open();
    ASSERT_EQ(ADClient::Instance(), nullptr) << "no ad service off the phone";
    EXPECT_EQ(GameConst::GetInstance().gameThemeIndex, 0);
    EXPECT_EQ(GameConst::GetInstance().cardFaceIndex, 0);
    for (const char* cover : {"UnlockBg1#", "UnlockBg2#", "UnlockSuit1#"}) EXPECT_TRUE(Shows(cover)) << cover;
    for (const char* open : {"Theme0#", "CardBG0#", "CardBG2#"}) EXPECT_TRUE(Available(open)) << open;
    for (const char* locked : {"Theme1#", "Theme2#", "CardBG1#"}) EXPECT_FALSE(Available(locked)) << locked;
    // A locked button cannot be picked: its cover takes the tap and asks for the video.
    Tap("Theme1#");
    EXPECT_EQ(GameConst::GetInstance().gameThemeIndex, 0);
    EXPECT_EQ(ADClient::rewardType, RewardType::UnLockTheme);
    // The selection frame is moved under the chosen button, so its parent tells which style is
    // marked.
    EXPECT_EQ(Named("ThemeSelectImage#").Parent(), &Named("Theme0#"));
    EXPECT_EQ(Named("CardSelectImage#").Parent(), &Named("CardBG0#"));
    EXPECT_EQ(Shown("BgImage#"), Theme(0));
    for (const char* preview : {"ThemePreview0#", "ThemePreview2#", "CardPreview1#", "LogoImage1#"})
        EXPECT_FALSE(Shown(preview).empty()) << preview;
    EXPECT_EQ(style.themeUnlockStateList, (shell::UnlockList{true, false, false}));
    EXPECT_EQ(style.cardSuitUnlockStateList, (shell::UnlockList{true, false, true}));
    // The free styles come from built-in defaults; merely opening the screen must not write them
    // to the preferences.
    EXPECT_FALSE(HasStored(GameData::unlockThemeKey));
    EXPECT_FALSE(HasStored(GameData::unlockCarSuitKey));
}

TEST_F(StyleScreen, AnUnlockIsStoredAsTheListAndHoldsAfterARestartButDoesNotSelect) {
    ChangeThemModule& style = Open();
    ASSERT_TRUE(Tap("UnlockBg2#"));
    EXPECT_EQ(ADClient::rewardType, RewardType::UnLockTheme);
    EXPECT_EQ(style.themeClickIndex, 2);
    EXPECT_TRUE(HintShows()) << "no video ready: the player is told";
    // The reward type is not set again here, so the payout depends on the one the tap left behind.
    ui::ActionManager::VideoADReward();
    Frames(2);
    // The list is written whole, one digit per theme: theme 0 is free, theme 1 still locked and
    // theme 2 now open.
    EXPECT_EQ(Stored(GameData::unlockThemeKey), "1;0;1");
    EXPECT_FALSE(Shows("UnlockBg2#"));
    EXPECT_TRUE(Shows("UnlockBg1#"));
    EXPECT_TRUE(Available("Theme2#"));
    EXPECT_EQ(GameConst::GetInstance().gameThemeIndex, 0);
    EXPECT_FALSE(HasStored(GameData::unlockCarSuitKey)) << "a theme payout is not a card design's";

    ASSERT_TRUE(Tap("UnlockSuit1#"));
    EXPECT_EQ(ADClient::rewardType, RewardType::UnlockCardSuit);
    Payout(RewardType::UnlockCardSuit);
    Frames(2);
    EXPECT_EQ(Stored(GameData::unlockCarSuitKey), "1;1;1");
    EXPECT_EQ(Stored(GameData::unlockThemeKey), "1;0;1");
    EXPECT_FALSE(Shows("UnlockSuit1#"));

    // The stored texts are carried into a new run, where the locks must stay open and the unlocked
    // styles can be picked.
    Restart();
    Open();
    EXPECT_FALSE(Shows("UnlockBg2#"));
    EXPECT_TRUE(Shows("UnlockBg1#"));
    EXPECT_FALSE(Shows("UnlockSuit1#"));
    ASSERT_TRUE(Tap("Theme2#"));
    EXPECT_EQ(GameConst::GetInstance().gameThemeIndex, 2);
    ASSERT_TRUE(Tap("CardBG1#"));
    EXPECT_EQ(GameConst::GetInstance().cardFaceIndex, 1);
}

TEST_F(StyleScreen, APayoutForAnotherRewardUnlocksNothingHere) {
    ChangeThemModule& style = Open();
    ASSERT_TRUE(Tap("UnlockBg1#"));
    ASSERT_TRUE(Tap("UnlockSuit1#"));  // both indexes pending, the card design asked for last
    // Both locks have an index waiting, so only the reward type can keep these payouts from
    // opening one.
    for (RewardType other : {RewardType::HeadChange, RewardType::Default, RewardType::CardSuit}) {
        Payout(other);
        Frames(2);
        EXPECT_EQ(style.themeUnlockStateList, ChangeThemModule::kFreeThemes) << static_cast<int>(other);
        EXPECT_EQ(style.cardSuitUnlockStateList, ChangeThemModule::kFreeCardSuits) << static_cast<int>(other);
    }
    EXPECT_TRUE(Shows("UnlockBg1#"));
    EXPECT_TRUE(Shows("UnlockSuit1#"));
    EXPECT_FALSE(HasStored(GameData::unlockThemeKey));
    EXPECT_FALSE(HasStored(GameData::unlockCarSuitKey));
}

TEST_F(StyleScreen, WithoutAVideoALockTellsThePlayerOnlyWhileHintsAreOn) {
    Open();
    // With hints off nothing is shown, yet the tap still records the reward asked for.
    GameConst::GetInstance().tipsOpen = false;
    ASSERT_TRUE(Tap("UnlockBg1#"));
    EXPECT_FALSE(HintShows());
    EXPECT_EQ(ADClient::rewardType, RewardType::UnLockTheme);

    GameConst::GetInstance().tipsOpen = true;
    ASSERT_TRUE(Tap("UnlockSuit1#"));
    EXPECT_TRUE(HintShows());
    // Leaving the screen takes the hint along.
    ASSERT_TRUE(Tap("BackBtn#"));
    Frames(40);
    EXPECT_FALSE(HintShows());
}

TEST_F(StyleScreen, APickedThemeIsSavedAndShownAtOnceOnTheHallTheTableAndTheScreen) {
    Open();
    ASSERT_TRUE(Tap("UnlockBg1#"));
    Payout(RewardType::UnLockTheme);
    Frames(2);
    // The count is compared with its earlier value, so the check holds whatever has been logged
    // before: tapping the current theme adds nothing.
    const int sentBefore = Sent("Style_Background");
    ASSERT_TRUE(Tap("Theme0#"));  // the current one
    EXPECT_EQ(Sent("Style_Background"), sentBefore);

    ASSERT_TRUE(Tap("Theme1#"));
    EXPECT_EQ(GameConst::GetInstance().gameThemeIndex, 1);
    // One pick is written twice, once for each analytics service.
    EXPECT_EQ(Sent("\"Style_Background\":\"Blue\""), 2);
    EXPECT_NE(SettingsFile().find("<gameThemeIndex>1</gameThemeIndex>"), std::string::npos) << SettingsFile();
    EXPECT_EQ(Named("ThemeSelectImage#").Parent(), &Named("Theme1#"));
    EXPECT_EQ(Shown("BgImage#"), Theme(1));
    EXPECT_EQ(Shown("BGMask#"), Theme(1));
    // The table's background is looked up inside its own module, which waits behind the hall, so
    // the new theme must reach a screen the player is not looking at.
    Element* tableBg = ui::UIManager::GetInstance().FindModule("GameModule")->GetElement().FindDescendant("TableBG#");
    ASSERT_NE(tableBg, nullptr);
    EXPECT_EQ(tableBg->GetComponent<platform::Image>()->GetSprite().texture, Theme(1));

    // The next run opens on the saved theme.
    Restart();
    // Reads the settings text that Restart put into the new run's folder, so the screen then opens
    // with its frame on theme 1.
    GameConst::LoadGameSetting();
    EXPECT_EQ(GameConst::GetInstance().gameThemeIndex, 1);
    Open();
    EXPECT_EQ(Named("ThemeSelectImage#").Parent(), &Named("Theme1#"));
}

TEST_F(StyleScreen, APickedCardDesignIsSavedAndDrawsTheNextCards) {
    Open();
    // The same card name gives another texture once the design changes, so the English one has to
    // be fetched before the tap.
    const std::string english = themes::SpriteManger::GetCardFaceSprite("s14").texture;
    ASSERT_TRUE(Tap("CardBG2#"));
    EXPECT_EQ(GameConst::GetInstance().cardFaceIndex, 2);
    EXPECT_EQ(Sent("\"Style_CardDeck\":\"French_0\""), 2);
    EXPECT_NE(SettingsFile().find("<CardFaceIndex>2</CardFaceIndex>"), std::string::npos) << SettingsFile();
    EXPECT_EQ(Named("CardSelectImage#").Parent(), &Named("CardBG2#"));
    const std::string french = themes::SpriteManger::GetCardFaceSprite("s14").texture;
    EXPECT_NE(french, english);
    EXPECT_NE(french.find("France"), std::string::npos) << french;
    ASSERT_TRUE(Tap("CardBG2#"));  // again: nothing more
    EXPECT_EQ(Sent("Style_CardDeck"), 2);

    ASSERT_TRUE(Tap("BackBtn#"));
    PlayUntilFacesShow();
    const std::vector<std::string> faces = ShownFaces();
    // Without this check an empty list would let the loop below pass with no card examined.
    ASSERT_FALSE(faces.empty()) << "no card was dealt face up";
    for (const std::string& face : faces) EXPECT_NE(face.find("France"), std::string::npos) << face;
}

TEST_F(StyleScreen, TheBackKeyAndTheBackButtonCloseTheScreen) {
    // The second round opens the screen again in the same run, so closing it by key must leave it
    // able to open and close once more.
    for (bool byKey : {true, false}) {
        Open();
        ASSERT_TRUE(Shows("ThemeContent#"));
        // Taken while the screen is open, so one less afterwards means that exactly one entry was
        // removed.
        const std::size_t stacked = ui::UIViewController::GetInstance()->StackSize();
        if (byKey)
            backend->BackKey();
        else
            ASSERT_TRUE(backend->TapNamed("BackBtn#"));
        Frames(40);
        EXPECT_FALSE(Shows("ThemeContent#")) << (byKey ? "back key" : "back button");
        EXPECT_EQ(ui::UIViewController::GetInstance()->StackSize(), stacked - 1);
        EXPECT_TRUE(Shows("BGMask#")) << "the hall stays";
    }
}

TEST_F(StyleScreen, DamagedStoredListsKeepWhatCanBeReadAndNeverLockTheFreeStyles) {
    // Stored before Open, so the screen meets the damaged texts when it loads. In "1;x" the second
    // entry is unreadable and the third missing, and both stay locked.
    platform::Preferences().SetString(GameData::unlockThemeKey, "1;x");
    // The zeros for designs 0 and 2 do not lock them because they are free, the 1 opens design 1,
    // and the fourth entry is ignored.
    platform::Preferences().SetString(GameData::unlockCarSuitKey, "0;1;0;1");
    ChangeThemModule& style = Open();
    EXPECT_EQ(style.themeUnlockStateList, (shell::UnlockList{true, false, false}));
    EXPECT_EQ(style.cardSuitUnlockStateList, (shell::UnlockList{true, true, true}));
    EXPECT_TRUE(Shows("UnlockBg1#"));
    EXPECT_FALSE(Shows("UnlockSuit1#"));
    EXPECT_TRUE(Available("CardBG0#"));
}

TEST(StyleUnlocks, StoredTextsReadAsTheyCanAndWriteBack) {
    struct Case {
        const char* text;
        shell::UnlockList expected;
    };
    // An entry is open if it is free or its text reads as 1. Any other entry, such as 2, -1, "x"
    // or a number too large for an int, leaves it locked unless it is free.
    const shell::UnlockList free{true, false, false};
    const Case cases[] = {
        {"", {true, false, false}},      {"1;0;1", {true, false, true}},    {"1;1;1", {true, true, true}},
        {"0;0;0", {true, false, false}}, {"1;2;-1", {true, false, false}},  {" 1 ; 1 ;0", {true, true, false}},
        {"1;x;1", {true, false, true}},  {"1;1", {true, true, false}},      {"0;1;1;1", {true, true, true}},
        {";;", {true, false, false}},    {"garbage", {true, false, false}}, {"1;1e9;99999999999", {true, false, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::ReadUnlockList(c.text, free, "key"), c.expected) << c.text;
    EXPECT_EQ(shell::UnlockListText({true, false, true}), "1;0;1");
    // Writing does not add the free styles; they are restored only on reading.
    EXPECT_EQ(shell::UnlockListText({false, false, false}), "0;0;0");
}

}  // namespace

// Pictures of the style screen for looking at them: BELOTE_STYLE_SHOTS names a folder, and each language
// gets the locked screen, the screen with everything unlocked and other choices picked, and the hall
// and the table after the change.
TEST_F(StyleScreen, PicturesForLookingAt) {
    const char* folder = std::getenv("BELOTE_STYLE_SHOTS");
    // Without the variable the test is skipped, so ordinary runs write no pictures.
    if (!folder) GTEST_SKIP() << "BELOTE_STYLE_SHOTS is not set";
    const std::filesystem::path out(folder);
    std::filesystem::create_directories(out);
    // Forty frames let transitions finish, and the picture is then made from the last frame's draw
    // list.
    const auto shoot = [&](const std::string& name) {
        Frames(40);
        EXPECT_TRUE(platform::SaveDrawListPicture(backend->LastDrawList(), platform::CurrentScene().Screen(),
                                                  out / (name + ".png")))
            << name;
    };
    for (const char* language : {"en", "fr", "ar", "de"}) {
        Restart(language);
        Open();
        shoot(std::string("style_locked_") + language);
        for (const char* cover : {"UnlockBg1#", "UnlockBg2#", "UnlockSuit1#"}) {
            Tap(cover);
            // The tap just before set the reward type and index, so each payout opens the cover it
            // belongs to.
            ui::ActionManager::VideoADReward();
        }
        // The hints raised by the lock taps are closed so that they do not cover the next picture.
        players::TipsManager::GetInstance().CloseTips();
        Frames(60);
        // Theme 2 and card design 1 both start locked, so this picture also shows that the unlocks
        // can be used.
        Tap("Theme2#");
        Tap("CardBG1#");
        shoot(std::string("style_unlocked_") + language);
        Tap("Theme1#");
        Tap("CardBG2#");
        shoot(std::string("style_picked_") + language);
        Tap("BackBtn#");
        shoot(std::string("hall_after_") + language);
        PlayUntilFacesShow();
        shoot(std::string("table_after_") + language);
        // Restart carries the unlocks and the settings file over, so they are removed here;
        // otherwise the next language would not begin with the locked screen and the default
        // choices.
        platform::Preferences().DeleteKey(GameData::unlockThemeKey);
        platform::Preferences().DeleteKey(GameData::unlockCarSuitKey);
        std::filesystem::remove(platform::DataFolder() / "GameSetting.xml");
    }
}
