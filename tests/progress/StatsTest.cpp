/*
 * Checks the play statistics from single events up to the saved files and the profile rows. Update
 * calls change the set of the current game mode, Belote or Coinche, and each mode has its own XML
 * file; facts about the table, such as who took the contract, come from a provider that the test
 * installs. Loading fills a set by child position, recomputes the win ratio and repairs a damaged
 * file. The sets are shared state, so tests clear them before a reload to prove that values come
 * from disk.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "progress/stats/StatsRecorder.h"
#include "progress/stats/StatsRows.h"
#include "shell/settings/NumberCulture.h"
#include "shell/settings/GameConst.h"
#include "tests/support/FreshApp.h"
#include "tests/support/PlatformAbilities.h"

using platform::LogCapture;
using platform::LogLevel;
using progress::PlayerStatsInfo;
using progress::PlayerStatsSet;
using progress::StatsTableFacts;

namespace {

std::filesystem::path BeloteFile() { return platform::DataFolder() / "StatsInfoData.xml"; }
std::filesystem::path CoincheFile() { return platform::DataFolder() / "CoincheStatsInfoData.xml"; }
std::string Read(const std::filesystem::path& file) { return platform::ReadWholeFile(file).value_or("<none>"); }

// This is the order of the children in the file, and the tests below rely on the index: 3 is the
// win ratio, 7 the best score, 11 the capots taken and 20 the average defence points.
const char* const kElements[] = {
    "xGamePlay",       "xGameFinished",      "xGameWon",           "xWinRatio",            "xHandsCompeleted",
    "xCurrentWinningStreak", "xLongestWinningStreak", "xBestScore", "xContractsTaken",   "xContractsWon",
    "xCapotsWon",      "xTakenCapots",       "xBeloteRebelote",    "xHandsInAttack",       "xSuccessInAttackNum",
    "xSuccessInAttack", "xAverageAttackPoints", "xHandsInDefence", "xSuccessInDefenceNum", "xSuccessInDefence",
    "xAverageDefencePoints"};

// A statistics file whose 21 children hold the given texts.
std::string StatsXml(const std::string& root, const std::vector<std::string>& texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">";
    for (std::size_t i = 0; i < texts.size(); ++i)
        xml += "<" + std::string(kElements[i]) + ">" + texts[i] + "</" + kElements[i] + ">";
    return xml + "</" + root + ">\n";
}

// Child i holds from + i, so Counting(10) gives 10 to 30 and a loaded value tells which child it
// came from.
std::vector<std::string> Counting(int from) {
    std::vector<std::string> texts;
    for (int i = 0; i < 21; ++i) texts.push_back(std::to_string(from + i));
    return texts;
}

}  // namespace

class Stats : public testing_support::FreshApp {};

TEST_F(Stats, FirstRunCreatesBothFilesWithZeros) {
    PlayerStatsInfo::LoadData();
    for (const auto& [file, root] : {std::pair{BeloteFile(), "StatsInfoData"}, {CoincheFile(), "CoincheStatsInfoData"}}) {
        std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + std::string(root) + ">\n";
        for (const char* element : kElements) expected += "  <" + std::string(element) + ">0</" + element + ">\n";
        expected += "</" + std::string(root) + ">\n";
        EXPECT_EQ(Read(file), expected);
    }
}

TEST_F(Stats, AStartWithNoGameWritesNaNAsWinRatio) {
    PlayerStatsInfo::LoadData();
    PlayerStatsInfo::LoadData();  // the later start-up recomputes 0 / 0
    EXPECT_TRUE(std::isnan(PlayerStatsInfo::Belote().winRatio));
    PlayerStatsInfo::SaveData();
    EXPECT_NE(Read(BeloteFile()).find("<xWinRatio>NaN</xWinRatio>"), std::string::npos);
    PlayerStatsInfo::LoadData();
    EXPECT_TRUE(std::isnan(PlayerStatsInfo::Belote().winRatio));
}

TEST_F(Stats, GameResultsGiveRatioStreaksAndBestScore) {
    struct Case {
        const char* games;  // s: started and abandoned, w: won, l: lost
        int won, current, longest, best;
        float ratio;
    };
    // The first finished game scores 200 and each later one 100 more. In "wsw" the two wins score
    // 200 and 300, and 2 won of 3 started is rounded to 0.6667; the abandoned game neither ends
    // the streak nor uses up a score.
    const Case cases[] = {
        {"wsw", 2, 2, 2, 300, 0.6667f},  // the abandoned game lowers the ratio
        {"wwlw", 3, 1, 2, 500, 0.75f},
        {"lll", 0, 0, 0, 400, 0.f},
        {"wlww", 3, 2, 2, 500, 0.75f},
    };
    for (const Case& row : cases) {
        PlayerStatsInfo::Belote() = PlayerStatsSet();
        int score = 100;
        for (const char* g = row.games; *g; ++g) {
            PlayerStatsInfo::Update_GameStart();
            if (*g != 's') PlayerStatsInfo::Update_GameEnd(*g == 'w', score += 100);
        }
        const PlayerStatsSet& s = PlayerStatsInfo::Belote();
        SCOPED_TRACE(row.games);
        EXPECT_EQ(s.gameWon, row.won);
        EXPECT_EQ(s.currentWinningStreak, row.current);
        EXPECT_EQ(s.longestWinningStreak, row.longest);
        EXPECT_EQ(s.bestScore, row.best) << "the best total counts lost games too";
        EXPECT_EQ(s.winRatio, row.ratio);
    }
}

TEST_F(Stats, DealsCountAttackDefenceContractsAndCapots) {
    struct Deal {
        bool ourTaken, win;
        int score;
        StatsTableFacts facts;
    };
    // The facts are the seat that took the contract, our tricks and their tricks; seat 0 is the
    // human, 2 the partner, 1 and 3 the opponents. The win flag is seen from our side, so the
    // fourth deal is a defence we won.
    const Deal deals[] = {
        {true, true, 100, {2, 5, 3}},   // the partner takes and makes it
        {true, false, 0, {0, 2, 6}},    // the human takes and fails
        {true, true, 252, {0, 8, 0}},   // the human takes and makes a capot
        {false, true, 162, {1, 6, 2}},  // they take and fail
        {false, false, 0, {3, 0, 8}},   // they take, make it, and win every trick
    };
    StatsTableFacts current;
    // The provider captures current by reference, so the updates see the facts of the deal in
    // hand, provided they are assigned before the calls.
    PlayerStatsInfo::SetTableFactsProvider([&] { return current; });
    for (const Deal& deal : deals) {
        current = deal.facts;
        PlayerStatsInfo::Update_ContractsTaken(deal.ourTaken);
        PlayerStatsInfo::Update_RoundEnd(deal.ourTaken, deal.win, deal.score);
    }
    const PlayerStatsSet& s = PlayerStatsInfo::Belote();
    EXPECT_EQ(s.handsCompeleted, 5);
    EXPECT_EQ(s.handsInAttack, 3);
    EXPECT_EQ(s.successInAttackNum, 2);
    EXPECT_EQ(s.successInAttack, 0.6667f);
    EXPECT_EQ(s.averageAttackPoints, (100.f + 0.f + 252.f) / 3.f);
    // Only contracts taken by the human count here: the partner's deal adds to the attack figures
    // but not to these two.
    EXPECT_EQ(s.contractsTaken, 2);
    EXPECT_EQ(s.contractsWon, 1);
    EXPECT_EQ(s.handsInDefence, 2);
    EXPECT_EQ(s.successInDefenceNum, 1);
    EXPECT_EQ(s.successInDefence, 0.5f);
    EXPECT_EQ(s.averageDefencePoints, 81.f);
    // A capot needs all eight tricks: the third deal gives ours and the fifth gives theirs.
    EXPECT_EQ(s.capotsWon, 1);
    EXPECT_EQ(s.takenCapots, 1);
    EXPECT_EQ(PlayerStatsInfo::Coinche().handsCompeleted, 0);
}

TEST_F(Stats, OnlyThePlayedModesFileIsWritten) {
    PlayerStatsInfo::LoadData();
    const std::string coincheBefore = Read(CoincheFile());
    PlayerStatsInfo::Update_GameStart();
    PlayerStatsInfo::Update_BeloteRebelote();
    PlayerStatsInfo::Update_GameEnd(true, 501);
    EXPECT_EQ(Read(CoincheFile()), coincheBefore);
    EXPECT_NE(Read(BeloteFile()).find("<xGameWon>1</xGameWon>"), std::string::npos);

    // Switching the mode here sends the next game start to the Coinche set and file, while the
    // Belote counts stay as they were.
    shell::GameConst::GetInstance().gameMode = platform::GameMode::Coinche;
    PlayerStatsInfo::Update_GameStart();
    EXPECT_NE(Read(CoincheFile()).find("<xGamePlay>1</xGamePlay>"), std::string::npos);
    EXPECT_EQ(PlayerStatsInfo::Belote().beloteRebelote, 1);
    EXPECT_EQ(PlayerStatsInfo::Coinche().gamePlay, 1);
}

TEST_F(Stats, FilesAreReadAndWrittenByPositionKeepingTheirNames) {
    std::string xml = "<?xml version=\"1.0\"?>\n<StatsInfoData>";
    // Each child holds its position plus one, except the win ratio at index 3, which is 0 so that
    // the 3 expected later can only be the recomputed value.
    for (int i = 0; i < 21; ++i) xml += "<v" + std::to_string(i) + ">" + std::to_string(i == 3 ? 0 : i + 1) + "</v" + std::to_string(i) + ">";
    xml += "</StatsInfoData>";
    ASSERT_TRUE(platform::WriteFileAtomically(BeloteFile(), xml));
    LogCapture log;
    PlayerStatsInfo::StatsInfoRead_Belote();
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
    EXPECT_EQ(PlayerStatsInfo::Belote().gamePlay, 1);
    EXPECT_EQ(PlayerStatsInfo::Belote().bestScore, 8);
    EXPECT_EQ(PlayerStatsInfo::Belote().averageDefencePoints, 21.f);
    EXPECT_EQ(PlayerStatsInfo::Belote().winRatio, 3.f) << "recomputed as 3 won / 1 started";
    PlayerStatsInfo::Update_GameStart();
    const std::string written = Read(BeloteFile());
    EXPECT_NE(written.find("<v0>2</v0>"), std::string::npos) << written;
    EXPECT_NE(written.find("encoding=\"UTF-8\""), std::string::npos) << written;
    // The names v0 to v20 must survive the save: the writer keeps the element names it read and
    // does not put its own in their place.
    EXPECT_EQ(written.find("xGamePlay"), std::string::npos) << written;
}

TEST_F(Stats, DamagedFilesKeepEveryGoodValueAndAreRewrittenWhole) {
    const std::string good = StatsXml("StatsInfoData", Counting(10));
    std::vector<std::string> notANumber = Counting(10);
    // Index 7 is the best score and 16 the average attack points. Neither text reads as a number,
    // yet the two together must give a single error.
    notANumber[7] = "lots";
    notANumber[16] = "12,5.1";
    struct Case {
        const char* what;
        std::string text;
        int gamePlay, bestScore, takenCapots;
        float averageDefencePoints;
    };
    // Children that can be read keep their values. The truncated text stops 16 characters after
    // the start of a 14-character tag, which leaves "21" without a closing tag, so takenCapots is
    // 0. The file with eight children ends exactly at the best score, 77. For the large file, the
    // 17 characters removed are the closing root tag and its newline, so the padding lies inside
    // the root.
    const std::vector<Case> cases = {
        {"not XML", "\x01\x02 this is not a statistics file", 0, 0, 0, 0.f},
        {"truncated", good.substr(0, good.find("<xTakenCapots>") + 16), 10, 17, 0, 0.f},
        {"too few children", StatsXml("StatsInfoData", {"4", "3", "2", "0.5", "1", "1", "1", "77"}), 4, 77, 0, 0.f},
        {"not a number", StatsXml("StatsInfoData", notANumber), 10, 0, 21, 30.f},
        {"wrong root", StatsXml("Other", Counting(10)), 0, 0, 0, 0.f},
        {"absurdly large", good.substr(0, good.size() - 17) + std::string(300 * 1024, ' ') + "</StatsInfoData>", 10, 17,
         21, 0.f},
    };
    for (const Case& row : cases) {
        platform::AppContext::Reset();
        ASSERT_TRUE(platform::WriteFileAtomically(BeloteFile(), row.text));
        LogCapture log;
        PlayerStatsInfo::StatsInfoRead_Belote();
        SCOPED_TRACE(row.what);
        EXPECT_EQ(log.CountContaining(LogLevel::Error, "StatsInfoData.xml damaged"), 1);
        const PlayerStatsSet loaded = PlayerStatsInfo::Belote();
        EXPECT_EQ(loaded.gamePlay, row.gamePlay);
        EXPECT_EQ(loaded.bestScore, row.bestScore);
        EXPECT_EQ(loaded.takenCapots, row.takenCapots);
        EXPECT_EQ(loaded.averageDefencePoints, row.averageDefencePoints);

        // The rewrite is whole: the next start reads it without complaint and with the same values.
        PlayerStatsInfo::Belote() = PlayerStatsSet();
        LogCapture again;
        PlayerStatsInfo::StatsInfoRead_Belote();
        EXPECT_EQ(again.CountAt(LogLevel::Error), 0) << Read(BeloteFile());
        EXPECT_EQ(PlayerStatsInfo::Belote().gamePlay, loaded.gamePlay);
        EXPECT_EQ(PlayerStatsInfo::Belote().bestScore, loaded.bestScore);
        // The limit shows that the 300 KiB of padding is not carried into the rewritten file.
        EXPECT_LT(Read(BeloteFile()).size(), 2000u);
    }
}

TEST_F(Stats, CrashDuringSaveLeavesTheOldFileWhole) {
    BELOTE_SKIP_WITHOUT_FORK();
    PlayerStatsInfo::LoadData();
    PlayerStatsInfo::Update_GameStart();
    const std::string before = Read(BeloteFile());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::SetAtomicWriteHookForTests([] { _exit(9); });
        // Update_GameEnd saves by itself, which runs the hook and ends the child with 9; the exit
        // with 0 is reached only if no write came to the hook.
        PlayerStatsInfo::Update_GameEnd(true, 700);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9);
    EXPECT_EQ(Read(BeloteFile()), before);
    PlayerStatsInfo::Belote() = PlayerStatsSet();
    PlayerStatsInfo::StatsInfoRead_Belote();
    // One game started and none finished is what was saved before the fork, so nothing of the
    // child's win reached the file.
    EXPECT_EQ(PlayerStatsInfo::Belote().gamePlay, 1);
    EXPECT_EQ(PlayerStatsInfo::Belote().gameFinished, 0);
}

TEST_F(Stats, TheRulesFeedTheCurrentModesSetThroughTheRecorder) {
    shell::GameConst::GetInstance().gameMode = platform::GameMode::Coinche;
    PlayerStatsInfo::SetTableFactsProvider([] { return StatsTableFacts{0, 8, 0}; });
    PlayerStatsInfo::Update_ContractsTaken(true);
    rules::RoundStatsRecorder& recorder = progress::StatsRecorder::GetInstance();
    recorder.Update_BeloteRebelote();
    // Seat 0 took the contract and we hold all eight tricks, so this one call counts both a
    // contract won and a capot. With a single attack deal the average is the score itself, 272.
    recorder.Update_RoundEnd(true, true, 272);
    const PlayerStatsSet& s = PlayerStatsInfo::Coinche();
    EXPECT_EQ(s.beloteRebelote, 1);
    EXPECT_EQ(s.contractsWon, 1);
    EXPECT_EQ(s.capotsWon, 1);
    EXPECT_EQ(s.averageAttackPoints, 272.f);
    EXPECT_NE(Read(CoincheFile()).find("<xAverageAttackPoints>272</xAverageAttackPoints>"), std::string::npos);
}

TEST_F(Stats, ProfileRowsShowDashesAndPercentages) {
    // Fixes the number format, so that texts such as "66.67%" do not depend on the language
    // settings.
    shell::NumberCulture::SetInvariantCulture(true);
    PlayerStatsInfo::LoadData();
    PlayerStatsInfo::LoadData();  // a mode never played: the win ratio is NaN
    const auto empty = progress::StatsRows(PlayerStatsInfo::Belote());
    // Rows 3, 14 and 17 are ratios and show 0.00% even when the value is NaN; the other rows show
    // a dash for zero.
    for (int row : {3, 14, 17}) EXPECT_EQ(empty[row], "0.00%") << row;
    for (int row = 0; row < 19; ++row) {
        if (row != 3 && row != 14 && row != 17) {
            EXPECT_EQ(empty[row], "\u2014") << row;
        }
    }

    PlayerStatsSet played;
    played.gamePlay = 3;
    played.gameWon = 2;
    played.winRatio = 0.6667f;
    played.successInAttack = 0.5714f;
    played.averageAttackPoints = 85.33334f;
    played.bestScore = 1234;
    const auto rows = progress::StatsRows(played);
    // Row numbers are not file positions: success in attack is child 15 in the file but row 14
    // here. Ratios become percentages, 0.5714 giving 57.14%, and averages are shown with two
    // decimals.
    EXPECT_EQ(rows[0], "3");
    EXPECT_EQ(rows[3], "66.67%");
    EXPECT_EQ(rows[7], "1234");
    EXPECT_EQ(rows[14], "57.14%");
    EXPECT_EQ(rows[15], "85.33");
    EXPECT_EQ(rows[17], "0.00%");
}
