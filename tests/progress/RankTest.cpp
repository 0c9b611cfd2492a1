/*
 * Checks how a finished deal turns into experience and a level, and how name, level and experience
 * are kept in RankData.xml. AddExp judges the deal, from facts passed in or from the table state,
 * adds to the shared PlayerRank and raises its level to match the total; RankSave and RankLoad
 * move that object to and from the file. Tests set the shared objects directly and clear
 * PlayerRank before a reload, so that the values must come from disk.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "progress/rank/BeloteRankManager.h"
#include "progress/rank/PlayerRank.h"
#include "rules/GameController.h"
#include "shell/settings/GameConst.h"
#include "tests/support/FreshApp.h"
#include "tests/support/PlatformAbilities.h"

using platform::GameMode;
using platform::LogCapture;
using platform::LogLevel;
using progress::BeloteRankManager;
using progress::DealScoreFacts;
using progress::PlayerRank;
using services::TurnMatchResult;

namespace {

std::filesystem::path RankFile() {
    return platform::DataFolder() / "RankData.xml";
}

// A one-language resource tree whose "You" is "Joueur" (or another word, in another folder).
void UseTinyResources(const std::string& folder = "French", const std::string& you = "Joueur") {
    // Creating the deepest folder also creates the root that holds the config. The config lists a
    // single language, so the stored index 0 selects it.
    const auto root = platform::DataFolder() / "resources";
    std::filesystem::create_directories(root / ("Localization/Belote/" + folder));
    platform::WriteFileAtomically(root / "LocalizationConfig.json", R"({"a": ")" + folder + R"("})");
    platform::WriteFileAtomically(root / ("Localization/Belote/" + folder + "/Game.json"),
                                  R"({"You": ")" + you + R"("})");
    platform::AppContext::Current().SetResourceRoot(root);
    platform::Preferences().SetInt("Language_Quarvel", 0);
}

}  // namespace

class Rank : public testing_support::FreshApp {};

TEST_F(Rank, ExperienceTotalsGiveLevelsAndBarValues) {
    struct Case {
        int exp, level, gained, span;
    };
    // Level 1 spans 10 points and level 2 spans 22, so level 3 starts at 32 and a total of 44
    // shows 12 of 35. A total that just reaches a start belongs to the new level: 31 is level 2,
    // 32 is level 3. Level 99 has no successor, so its bar runs up to INT_MAX.
    const Case cases[] = {
        {0, 1, 0, 10},
        {9, 1, 9, 10},
        {10, 2, 0, 22},
        {31, 2, 21, 22},
        {32, 3, 0, 35},
        {44, 3, 12, 35},
        {546335, 98, 21020, 21021},
        {546336, 99, 0, INT_MAX - 546336},
        {INT_MAX, 99, INT_MAX - 546336, INT_MAX - 546336},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(PlayerRank::LevelForExp(row.exp), row.level) << row.exp;
        const auto bar = PlayerRank::ExpBar(row.level, row.exp);
        EXPECT_EQ(bar.gained, row.gained) << row.exp;
        EXPECT_EQ(bar.span, row.span) << row.exp;
    }
    EXPECT_EQ(PlayerRank::ExpBar(3, 44).Text(), "12/35");
    EXPECT_FLOAT_EQ(PlayerRank::ExpBar(1, 7).Fill(), 0.7f);
}

TEST_F(Rank, DealResultsAwardExperienceAndRaiseTheLevel) {
    struct Case {
        const char* what;
        DealScoreFacts facts;
        int expBefore, levelBefore;
        TurnMatchResult result;
        int expAfter, levelAfter;
        bool levelUp;
    };
    // After the mode come our points and extra points, theirs, and the contract. A win gives 15, a
    // tie 10 and a loss 5. In Belote the sums decide, so 81 against 61 + 20 is a tie; in Coinche
    // we must beat both the other side and the contract, so 110 on a contract of 110 loses, and so
    // does 81 to 81. The total stops at INT_MAX, since INT_MAX - 3 plus 15 would overflow.
    const Case cases[] = {
        {"Belote win from nothing", {GameMode::Belote, 100, 20, 62, 0, 0}, 0, 1, TurnMatchResult::WIN, 15, 2, true},
        {"Belote equal points", {GameMode::Belote, 81, 0, 61, 20, 0}, 20, 2, TurnMatchResult::HANGING, 30, 2, false},
        {"Belote loss", {GameMode::Belote, 40, 0, 122, 0, 0}, 30, 2, TurnMatchResult::LOSE, 35, 3, true},
        {"Coinche beat them but not the contract",
         {GameMode::Coinche, 100, 0, 62, 0, 110},
         0,
         1,
         TurnMatchResult::LOSE,
         5,
         1,
         false},
        {"Coinche on the contract value",
         {GameMode::Coinche, 110, 0, 52, 0, 110},
         0,
         1,
         TurnMatchResult::LOSE,
         5,
         1,
         false},
        {"Coinche above both", {GameMode::Coinche, 121, 0, 41, 0, 110}, 0, 1, TurnMatchResult::WIN, 15, 2, true},
        {"Coinche equal points", {GameMode::Coinche, 81, 0, 81, 0, 80}, 0, 1, TurnMatchResult::LOSE, 5, 1, false},
        {"level never falls", {GameMode::Belote, 0, 0, 162, 0, 0}, 0, 5, TurnMatchResult::LOSE, 5, 5, false},
        {"top of the table",
         {GameMode::Belote, 162, 0, 0, 0, 0},
         INT_MAX - 3,
         99,
         TurnMatchResult::WIN,
         INT_MAX,
         99,
         false},
    };
    for (const Case& row : cases) {
        PlayerRank::GetInstance().nowExp = row.expBefore;
        PlayerRank::GetInstance().lelvel = row.levelBefore;
        auto& manager = BeloteRankManager::GetInstance();
        // Starts as true so that the rows without a level-up show that AddExp clears the flag, not
        // merely that it leaves it alone.
        manager.lvlupNeedPlay = true;
        manager.AddExp(row.facts);
        SCOPED_TRACE(row.what);
        EXPECT_EQ(BeloteRankManager::matchResult, row.result);
        EXPECT_EQ(PlayerRank::GetInstance().nowExp, row.expAfter);
        EXPECT_EQ(PlayerRank::GetInstance().lelvel, row.levelAfter);
        EXPECT_EQ(manager.lvlupNeedPlay, row.levelUp);
    }
}

// The name is kept as written, so the profile's field edits what the player would type and every label
// shapes it where it is shown; the shaped form stored would be shaped again, letters reversed.
TEST_F(Rank, TheLocalizedNameIsStoredAsWrittenNotShaped) {
    UseTinyResources("Arabic", "\u0623\u0646\u062A");
    PlayerRank::RankLoad();
    EXPECT_EQ(PlayerRank::GetInstance().name, "\u0623\u0646\u062A");
}

TEST_F(Rank, MissingFileIsMadeWithTheLocalizedName) {
    UseTinyResources();
    PlayerRank::RankLoad();
    EXPECT_EQ(PlayerRank::GetInstance().name, "Joueur");
    EXPECT_EQ(platform::ReadWholeFile(RankFile()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<RankData>\n"
              "  <PlayerName>Joueur</PlayerName>\n  <PlayerLvl>1</PlayerLvl>\n"
              "  <PlayerNowExp>0</PlayerNowExp>\n</RankData>\n");
    // The name mixes characters that have a special meaning in XML with a non-ASCII letter, so the
    // round trip covers both escaping and encoding.
    PlayerRank::GetInstance().name = "Zoë <&> \"x\"";
    PlayerRank::GetInstance().nowExp = 44;
    PlayerRank::GetInstance().lelvel = 3;
    PlayerRank::RankSave();
    PlayerRank::GetInstance() = PlayerRank();
    PlayerRank::RankLoad();
    EXPECT_EQ(PlayerRank::GetInstance().name, "Zoë <&> \"x\"");
    EXPECT_EQ(PlayerRank::GetInstance().nowExp, 44);
    EXPECT_EQ(PlayerRank::GetInstance().lelvel, 3);
}

TEST_F(Rank, DamagedFilesKeepTheGoodValues) {
    struct Case {
        const char* text;
        const char* name;
        int level, exp;
    };
    // Values are taken by position, whatever the elements are called: 500 in second place is
    // capped to level 99 and -9 in third place becomes 0. An unreadable level falls back to 1 and
    // is not worked out from the experience of 50. In the cut-off file the 12 has no closing tag,
    // so it counts as missing.
    const Case cases[] = {
        {"<RankData><PlayerName>Ana</PlayerName><PlayerLvl>x</PlayerLvl><PlayerNowExp>50</PlayerNowExp></RankData>",
         "Ana", 1, 50},
        {"<RankData><PlayerName>Ana</PlayerName><PlayerLvl>4</PlayerLvl></RankData>", "Ana", 4, 0},
        {"<RankData><PlayerName>Ana</PlayerName><PlayerLvl>4</PlayerLvl><PlayerNowExp>12", "Ana", 4, 0},
        {"<RankData><a>Ana</a><b>500</b><c>-9</c></RankData>", "Ana", 99, 0},
        {"garbage", "Joueur", 1, 0},
        {"<RankData/>", "Joueur", 1, 0},
    };
    for (const Case& row : cases) {
        platform::AppContext::Reset();
        // The resource root is set on the current context, so it has to be set again after each
        // reset for the default name to be Joueur.
        UseTinyResources();
        ASSERT_TRUE(platform::WriteFileAtomically(RankFile(), row.text));
        LogCapture log;
        PlayerRank::RankLoad();
        SCOPED_TRACE(row.text);
        EXPECT_EQ(log.CountContaining(LogLevel::Error, "RankData.xml damaged"), 1);
        EXPECT_EQ(PlayerRank::GetInstance().name, row.name);
        EXPECT_EQ(PlayerRank::GetInstance().lelvel, row.level);
        EXPECT_EQ(PlayerRank::GetInstance().nowExp, row.exp);
        PlayerRank::GetInstance() = PlayerRank();
        // The second load has to be silent, which shows that the first one left a repaired file
        // behind.
        LogCapture again;
        PlayerRank::RankLoad();
        EXPECT_EQ(again.CountAt(LogLevel::Error), 0);
        EXPECT_EQ(PlayerRank::GetInstance().name, row.name);
        EXPECT_EQ(PlayerRank::GetInstance().lelvel, row.level);
    }
}

TEST_F(Rank, TheAwardReadsTheTableStateByDefault) {
    auto& table = rules::GameController::GetInstance();
    shell::GameConst::GetInstance().gameMode = GameMode::Coinche;
    table.bidScore = rules::BidScore::S110;
    table.UsRoundScoreNow = 100;
    table.TheirRoundScoreNow = 62;
    // Without arguments the facts come from the table: 100 to 62 misses the 110 contract and gives
    // 5, then 121 to 41 beats it and gives 15, hence the 20 at the end.
    BeloteRankManager::GetInstance().AddExp();
    EXPECT_EQ(BeloteRankManager::matchResult, TurnMatchResult::LOSE);
    table.UsRoundScoreNow = 121;
    table.TheirRoundScoreNow = 41;
    BeloteRankManager::GetInstance().AddExp();
    EXPECT_EQ(BeloteRankManager::matchResult, TurnMatchResult::WIN);
    EXPECT_EQ(PlayerRank::GetInstance().nowExp, 20);
}

TEST_F(Rank, CrashDuringSaveLeavesTheOldFileWhole) {
    BELOTE_SKIP_WITHOUT_FORK();
    UseTinyResources();
    PlayerRank::RankLoad();
    const auto before = platform::ReadWholeFile(RankFile());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The hook ends the child in the middle of a write. _exit is used so that the child does
        // not run exit handlers or go on with the parent's tests.
        platform::SetAtomicWriteHookForTests([] { _exit(9); });
        BeloteRankManager::GetInstance().AddExp({GameMode::Belote, 162, 0, 0, 0, 0});
        PlayerRank::RankSave();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Status 9 proves that the hook ran; with 0 the save would have finished normally and the
    // comparison below would say nothing about a crash.
    ASSERT_EQ(WEXITSTATUS(status), 9);
    EXPECT_EQ(platform::ReadWholeFile(RankFile()), before);
}
