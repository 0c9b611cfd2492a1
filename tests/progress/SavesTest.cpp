// What the statistics and rank files keep through saves: numbers that do not drift, and progress that
// a failed save does not lose.
#include <gtest/gtest.h>

#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/PendingSaves.h"
#include "progress/rank/PlayerRank.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "progress/stats/StatsFile.h"
#include "tests/support/FreshApp.h"

using platform::LogCapture;
using platform::LogLevel;
using progress::PlayerRank;
using progress::PlayerStatsInfo;

namespace {

std::filesystem::path BeloteFile() {
    return platform::DataFolder() / "StatsInfoData.xml";
}
std::string Read(const std::filesystem::path& file) {
    return platform::ReadWholeFile(file).value_or("<none>");
}

}  // namespace

class Saves : public testing_support::FreshApp {};

// "1E+28" used to come back as "9.999999E+27", and other texts crept on with every save.
TEST_F(Saves, StatisticsNumbersReadBackToTheSameText) {
    PlayerStatsInfo::LoadData();
    std::string text = Read(BeloteFile());
    text.replace(text.find("<xAverageAttackPoints>0<"), 24, "<xAverageAttackPoints>1E+28<");
    text.replace(text.find("<xAverageDefencePoints>0<"), 25, "<xAverageDefencePoints>81.66667<");
    ASSERT_TRUE(platform::WriteFileAtomically(BeloteFile(), text));
    for (int save = 0; save < 3; ++save) {
        PlayerStatsInfo::LoadData();
        PlayerStatsInfo::StatsInfoSave_Belote();
        const std::string written = Read(BeloteFile());
        EXPECT_NE(written.find("<xAverageAttackPoints>1E+28</xAverageAttackPoints>"), std::string::npos) << written;
        EXPECT_NE(written.find("<xAverageDefencePoints>81.66667</xAverageDefencePoints>"), std::string::npos)
            << written;
    }
}

// A folder in the file's place makes each write fail as a full or read-only disk would.
TEST_F(Saves, FailedSavesReportOnceKeepTheValuesAndGoThroughLater) {
    PlayerStatsInfo::LoadData();
    PlayerRank::RankLoad();
    const auto rankFile = platform::DataFolder() / "RankData.xml";
    for (const auto& file : {BeloteFile(), rankFile}) {
        std::filesystem::remove(file);
        std::filesystem::create_directories(file / "blocker");
    }
    PlayerStatsInfo::Belote().gamePlay = 12;
    PlayerRank::GetInstance().nowExp = 345;
    {
        LogCapture log;
        EXPECT_FALSE(PlayerStatsInfo::StatsInfoSave_Belote());
        EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
    }
    {
        LogCapture log;
        EXPECT_FALSE(PlayerRank::RankSave());
        EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
    }
    EXPECT_EQ(platform::PendingSaves::Count(), 2u);
    PlayerStatsInfo::Belote().gamePlay = 13;  // played on while the disk was full

    for (const auto& file : {BeloteFile(), rankFile}) std::filesystem::remove_all(file);
    EXPECT_TRUE(platform::PendingSaves::SaveAll());
    PlayerStatsInfo::Belote() = {};
    PlayerRank::GetInstance() = {};
    PlayerStatsInfo::LoadData();
    PlayerRank::RankLoad();
    EXPECT_EQ(PlayerStatsInfo::Belote().gamePlay, 12) << "the values of the failed save are written";
    EXPECT_EQ(PlayerRank::GetInstance().nowExp, 345);
}
