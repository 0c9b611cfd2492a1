/*
 * Takes the settings file through first start, loading, saving, damage and a process that dies
 * during a save, and compares the file's text with the values in the GameConst singleton. Tests
 * place XML in the file or let LoadSetting create it, then load and inspect the singleton, the log
 * and the values handed to the config applier. Assigning GameConst() to the singleton imitates a
 * new process: memory returns to its defaults while the file stays. Values checked after the next
 * load therefore have to come from the file.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "shell/settings/DeviceInfo.h"
#include "shell/settings/GameConst.h"
#include "tests/support/FreshApp.h"
#include "tests/support/PlatformAbilities.h"

using platform::GameMode;
using platform::LogCapture;
using platform::LogLevel;
using shell::GameConst;

namespace {

// The children are inserted as given, so a test can leave elements out, reorder them or put bad
// text in them.
std::string SettingsXml(const std::string& children) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GameSetting>" + children + "</GameSetting>\n";
}

const std::string kAllDefaults =
    "<GameSpeed>False</GameSpeed><soundsOpen>True</soundsOpen><language>True</language>"
    "<gameThemeIndex>0</gameThemeIndex><CardFaceIndex>0</CardFaceIndex><cardBackIndex>0</cardBackIndex>"
    "<tipsOpen>True</tipsOpen><gameModex>B</gameModex>";

// The searched text has to be present: otherwise find returns npos and replace throws
// std::out_of_range, so a mistyped row fails instead of quietly testing the defaults.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

std::string WrittenFile() { return platform::ReadWholeFile(GameConst::SettingFilePath()).value_or("<none>"); }

// The values expected after a load. The language element has no field here, so these rows do not
// check it.
struct Loaded {
    bool quickGame, soundsOpen, tipsOpen;
    int theme, face, back;
    GameMode mode;
};

}  // namespace

class SettingsFile : public testing_support::FreshApp {};

TEST_F(SettingsFile, FirstStartWritesTheDefaultsWithTheDeviceCardFace) {
    struct Case {
        const char* device;
        const char* cardFace;
    };
    // Only the French device starts with card face 2. The rows expect different files, so nothing
    // written for one device may survive the reset before the next.
    for (const Case& row : {Case{"fr-FR", "2"}, Case{"de-DE", "0"}, Case{"", "0"}}) {
        platform::AppContext::Reset();
        shell::DeviceInfo::SetLanguageProvider([&] { return std::string(row.device); });
        int applied = 0;
        GameConst::SetConfigApplier([&](double, float) { ++applied; });
        // The device's card face has to be chosen before LoadSetting, which writes the values in
        // memory to the new file.
        GameConst::InitFirstCardFaceAndBack();
        GameConst::LoadSetting();
        EXPECT_EQ(WrittenFile(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<GameSetting>\n"
                                 "  <GameSpeed>False</GameSpeed>\n"
                                 "  <soundsOpen>True</soundsOpen>\n"
                                 "  <language>True</language>\n"
                                 "  <gameThemeIndex>0</gameThemeIndex>\n"
                                 "  <CardFaceIndex>" +
                                     std::string(row.cardFace) +
                                     "</CardFaceIndex>\n"
                                     "  <cardBackIndex>0</cardBackIndex>\n"
                                     "  <tipsOpen>True</tipsOpen>\n"
                                     "  <gameModex>B</gameModex>\n"
                                     "</GameSetting>\n")
            << "device " << row.device;
        EXPECT_EQ(applied, 0) << "a freshly created file does not apply the clock and volume";
    }
}

TEST_F(SettingsFile, LoadsEachTextAsTheRulesSay) {
    struct Case {
        std::string children;
        Loaded expected;
        // True when the row's text cannot be converted, which must log exactly one conversion
        // error.
        bool conversionFails;
    };
    const Loaded d{false, true, true, 0, 0, 0, GameMode::Belote};
    // Copies the defaults and applies one change, so each row names only the value that differs.
    auto with = [&](auto change) {
        Loaded l = d;
        change(l);
        return l;
    };
    // Numbers outside the range move to its nearest end: theme 7 becomes 2 and card back -3
    // becomes 0. The mode is matched exactly, so "c" and " C" both stay Belote, while numbers and
    // booleans tolerate outer blanks. Empty or absent elements keep their default.
    const std::vector<Case> cases = {
        {kAllDefaults, d, false},
        {Replace(kAllDefaults, "<gameThemeIndex>0", "<gameThemeIndex>7"), with([](Loaded& l) { l.theme = 2; }), false},
        {Replace(kAllDefaults, "<cardBackIndex>0", "<cardBackIndex>-3"), d, false},
        {Replace(kAllDefaults, "<CardFaceIndex>0", "<CardFaceIndex> +1 "), with([](Loaded& l) { l.face = 1; }), false},
        {Replace(kAllDefaults, "<gameModex>B", "<gameModex>c"), d, false},
        {Replace(kAllDefaults, "<gameModex>B", "<gameModex>C"), with([](Loaded& l) { l.mode = GameMode::Coinche; }),
         false},
        {Replace(kAllDefaults, "<gameModex>B", "<gameModex> C"), d, false},
        {Replace(kAllDefaults, "<tipsOpen>True</tipsOpen>", "<tipsOpen/>"), d, false},
        {Replace(kAllDefaults, "<soundsOpen>True</soundsOpen>", ""), d, false},
        {Replace(kAllDefaults, "<GameSpeed>False", "<GameSpeed> tRUE "), with([](Loaded& l) { l.quickGame = true; }),
         false},
        // An unconvertible text gives the type's zero value, not the element's default.
        {Replace(kAllDefaults, "<soundsOpen>True", "<soundsOpen>yes"), with([](Loaded& l) { l.soundsOpen = false; }),
         true},
        {Replace(kAllDefaults, "<gameThemeIndex>0", "<gameThemeIndex>x"), d, true},
        {Replace(kAllDefaults, "<CardFaceIndex>0", "<CardFaceIndex>99999999999"), d, true},
        {Replace(kAllDefaults, "<tipsOpen>True", "<tipsOpen>1"), with([](Loaded& l) { l.tipsOpen = false; }), true},
    };
    for (const Case& row : cases) {
        platform::AppContext::Reset();
        ASSERT_TRUE(platform::WriteFileAtomically(GameConst::SettingFilePath(), SettingsXml(row.children)));
        // Neither starting value is ever expected below, so an applier that is not called makes
        // the checks fail.
        double factor = 0;
        float volume = -1;
        GameConst::SetConfigApplier([&](double f, float v) {
            factor = f;
            volume = v;
        });
        LogCapture log;
        GameConst::LoadGameSetting();
        const GameConst& c = GameConst::GetInstance();
        const Loaded& e = row.expected;
        SCOPED_TRACE(row.children);
        EXPECT_EQ(c.quickGame, e.quickGame);
        EXPECT_EQ(c.soundsOpen, e.soundsOpen);
        EXPECT_EQ(c.tipsOpen, e.tipsOpen);
        EXPECT_EQ(c.gameThemeIndex, e.theme);
        EXPECT_EQ(c.cardFaceIndex, e.face);
        EXPECT_EQ(c.cardBackIndex, e.back);
        EXPECT_EQ(c.gameMode, e.mode);
        EXPECT_EQ(factor, e.quickGame ? 2.5 : 1.5);
        EXPECT_EQ(volume, e.soundsOpen ? 1.0f : 0.0f);
        EXPECT_EQ(log.Count(LogLevel::Error, "类型转换失败"), row.conversionFails ? 1 : 0);
        // The second load starts from fresh defaults, so a row such as soundsOpen "yes" must find
        // the False that the first load wrote back, not the default True.
        if (row.conversionFails) {
            // The rewrite from memory means the bad text does not come back.
            GameConst::GetInstance() = GameConst();
            LogCapture again;
            GameConst::LoadGameSetting();
            EXPECT_EQ(again.CountAt(LogLevel::Error), 0) << WrittenFile();
            EXPECT_EQ(GameConst::GetInstance().soundsOpen, e.soundsOpen);
        }
    }
}

TEST_F(SettingsFile, SaveWritesPositionsAndTheNextStartReadsThem) {
    GameConst::LoadSetting();  // creates the file
    GameConst::GetInstance().gameMode = GameMode::Coinche;
    GameConst::GetInstance().gameThemeIndex = 1;
    GameConst::SaveGameSetting();
    EXPECT_NE(WrittenFile().find("<gameModex>C</gameModex>"), std::string::npos) << WrittenFile();

    GameConst::GetInstance() = GameConst();
    GameConst::LoadSetting();
    EXPECT_EQ(GameConst::GetInstance().gameMode, GameMode::Coinche);
    EXPECT_EQ(GameConst::GetInstance().gameThemeIndex, 1);
    EXPECT_EQ(GameConst::GetTotalScoreList(), (std::array<int, 4>{701, 1001, 1501, 2501}));
    // The list follows the mode held in memory, so it changes at once without a save or load.
    GameConst::GetInstance().gameMode = GameMode::Belote;
    EXPECT_EQ(GameConst::GetTotalScoreList(), (std::array<int, 4>{501, 701, 1001, 1501}));
}

TEST_F(SettingsFile, DamagedFilesAreRewrittenWholeFromMemory) {
    // The 60 characters end inside the first element's name, after "<GameSpe", so that file holds
    // no complete setting.
    const std::vector<std::string> damaged = {
        "not xml at all",
        SettingsXml(kAllDefaults).substr(0, 60),
        "<?xml version=\"1.0\"?><Other/>",
        SettingsXml("<soundsOpen>False</soundsOpen><GameSpeed>True</GameSpeed>"),  // short and out of order
    };
    for (const std::string& text : damaged) {
        platform::AppContext::Reset();
        ASSERT_TRUE(platform::WriteFileAtomically(GameConst::SettingFilePath(), text));
        GameConst::LoadGameSetting();
        // 1 differs from the default of 0, so finding it after the reload proves that the save
        // reached the file.
        GameConst::GetInstance().cardBackIndex = 1;
        GameConst::SaveGameSetting();
        // What can be recovered differs between the texts, so the values the first load produced
        // serve as the expectation.
        const GameConst loadedBefore = GameConst::GetInstance();
        GameConst::GetInstance() = GameConst();
        // Capturing starts only now, so complaints about the damaged text do not count; the
        // rewritten file must load silently.
        LogCapture log;
        GameConst::LoadGameSetting();
        SCOPED_TRACE(text);
        EXPECT_EQ(log.CountAt(LogLevel::Error) + log.CountAt(LogLevel::Warning), 0) << WrittenFile();
        EXPECT_EQ(GameConst::GetInstance().cardBackIndex, 1);
        EXPECT_EQ(GameConst::GetInstance().soundsOpen, loadedBefore.soundsOpen);
        EXPECT_EQ(GameConst::GetInstance().quickGame, loadedBefore.quickGame);
    }
}

// A process killed between writing and replacing leaves the old file whole.
TEST_F(SettingsFile, CrashDuringSaveKeepsTheOldFile) {
    BELOTE_SKIP_WITHOUT_FORK();
    GameConst::LoadSetting();
    const std::string before = WrittenFile();
    // The child works on its own copy of memory, so its change to Coinche can reach this process
    // only through the file.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The hook ends the child inside the save. _exit skips exit handlers and the flushing of
        // stdio buffers copied from the parent.
        platform::SetAtomicWriteHookForTests([] { _exit(9); });
        GameConst::GetInstance().gameMode = GameMode::Coinche;
        GameConst::SaveGameSetting();
        // Reached only if the hook never ran; status 0 then fails the check for 9 below.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9);
    EXPECT_EQ(WrittenFile(), before);
    GameConst::LoadGameSetting();
    EXPECT_EQ(GameConst::GetInstance().gameMode, GameMode::Belote);
}
