// Settings files damaged in the ways disks and players damage them: cut short, out of range, not a
// file at all, oversized; and saves that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/PendingSaves.h"
#include "shell/settings/GameConst.h"
#include "tests/support/FreshApp.h"
#include "tests/support/PlatformAbilities.h"

using platform::LogCapture;
using platform::LogLevel;
using shell::GameConst;
using platform::GameMode;

namespace {

const std::string kSaved =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GameSetting>\n  <GameSpeed>True</GameSpeed>\n"
    "  <soundsOpen>False</soundsOpen>\n  <language>True</language>\n  <gameThemeIndex>2</gameThemeIndex>\n"
    "  <CardFaceIndex>1</CardFaceIndex>\n  <cardBackIndex>1</cardBackIndex>\n  <tipsOpen>False</tipsOpen>\n"
    "  <gameModex>C</gameModex>\n</GameSetting>\n";

std::string WrittenFile() {
    return platform::ReadWholeFile(GameConst::SettingFilePath()).value_or("<none>");
}

void Write(const std::string& text) {
    ASSERT_TRUE(platform::WriteFileAtomically(GameConst::SettingFilePath(), text));
}

// Loading again from the file alone gives these values without any complaint.
void ExpectCleanReload(bool quick, bool sounds, int theme, int face) {
    GameConst::GetInstance() = GameConst();
    LogCapture log;
    GameConst::LoadGameSetting();
    EXPECT_EQ(log.CountAt(LogLevel::Error) + log.CountAt(LogLevel::Warning), 0) << WrittenFile();
    EXPECT_EQ(GameConst::GetInstance().quickGame, quick);
    EXPECT_EQ(GameConst::GetInstance().soundsOpen, sounds);
    EXPECT_EQ(GameConst::GetInstance().gameThemeIndex, theme);
    EXPECT_EQ(GameConst::GetInstance().cardFaceIndex, face);
}

}  // namespace

class SettingsDamage : public testing_support::FreshApp {};

TEST_F(SettingsDamage, FileCutShortKeepsTheSettingsBeforeTheCut) {
    // Cut inside <cardBackIndex>: the four settings before it are whole.
    Write(kSaved.substr(0, kSaved.find("<cardBackIndex>") + 16));
    LogCapture log;
    GameConst::LoadGameSetting();
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "GameSetting.xml damaged"), 1);
    const GameConst& c = GameConst::GetInstance();
    EXPECT_TRUE(c.quickGame);
    EXPECT_FALSE(c.soundsOpen);
    EXPECT_EQ(c.gameThemeIndex, 2);
    EXPECT_EQ(c.cardFaceIndex, 1);
    EXPECT_EQ(c.cardBackIndex, 0) << "the cut element is not trusted";
    EXPECT_TRUE(c.tipsOpen);
    ExpectCleanReload(true, false, 2, 1);
}

TEST_F(SettingsDamage, ClampedValuesAreLoggedAndTheFileRewritten) {
    std::string text = kSaved;
    text.replace(text.find("<gameThemeIndex>2"), 17, "<gameThemeIndex>7");
    text.replace(text.find("<CardFaceIndex>1"), 16, "<CardFaceIndex>-3");
    Write(text);
    LogCapture log;
    GameConst::LoadGameSetting();
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "gameThemeIndex 7 is outside 0..2"), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "CardFaceIndex -3 is outside 0..2"), 1);
    EXPECT_NE(WrittenFile().find("<gameThemeIndex>2</gameThemeIndex>"), std::string::npos) << WrittenFile();
    ExpectCleanReload(true, false, 2, 0);
}

// A FIFO would block the start for ever; an oversized file would cost its size in memory.
TEST_F(SettingsDamage, FifoAndOversizedFilesAreReadBounded) {
    BELOTE_SKIP_WITHOUT_FIFOS();
    ASSERT_EQ(::mkfifo(GameConst::SettingFilePath().c_str(), 0644), 0);
    {
        LogCapture log;
        GameConst::LoadGameSetting();  // returns at once
        EXPECT_EQ(log.CountContaining(LogLevel::Error, "not a regular file"), 1);
    }
    ExpectCleanReload(false, true, 0, 0);

    // The saved settings followed by 2 MB of blanks: only the head is read, and it is whole.
    Write(kSaved + std::string(2 * 1024 * 1024, ' '));
    {
        LogCapture log;
        GameConst::LoadGameSetting();
        EXPECT_EQ(log.CountContaining(LogLevel::Error, "larger than"), 1);
        EXPECT_EQ(GameConst::GetInstance().gameMode, GameMode::Coinche);
    }
    EXPECT_LT(WrittenFile().size(), 1024u);
    ExpectCleanReload(true, false, 2, 1);
}

// A save that cannot be written says so once, keeps the old file and goes through at the next chance.
TEST_F(SettingsDamage, FailedSaveIsReportedKeptAndWrittenLater) {
    GameConst::LoadSetting();
    // A folder in the file's place makes the replace fail, as a read-only or full disk would.
    const auto blocker = GameConst::SettingFilePath();
    std::filesystem::remove(blocker);
    std::filesystem::create_directories(blocker / "inside");
    GameConst::GetInstance().gameThemeIndex = 2;
    LogCapture log;
    EXPECT_FALSE(GameConst::SaveGameSetting());
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
    EXPECT_TRUE(platform::PendingSaves::Has("GameSetting.xml"));
    EXPECT_EQ(GameConst::GetInstance().gameThemeIndex, 2) << "the value stays in memory";

    std::filesystem::remove_all(blocker);
    EXPECT_TRUE(platform::PendingSaves::SaveAll());
    EXPECT_FALSE(platform::PendingSaves::Has("GameSetting.xml"));
    EXPECT_NE(WrittenFile().find("<gameThemeIndex>2</gameThemeIndex>"), std::string::npos);
}
