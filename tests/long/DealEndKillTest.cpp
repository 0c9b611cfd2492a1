// Kills a headless game, again and again, somewhere in the end of a deal: in the middle of the
// statistics save or the rank save, during the round-complete banner, the award, the level-up banner,
// the score sheet, at game over. After every kill each saved file must parse and be whole, and the
// deals recorded (statistics and experience) must be the deals played, or one fewer: only the deal
// the kill interrupted may be missing, never an earlier one.
//
// DealEndKill.* is the test; DealEndKillPlayer.* is the game it starts and kills (it only runs when
// started by the test). Environment: BELOTE_DEAL_END_KILLS (default 300), BELOTE_DEAL_END_FOLDER.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameEndings.h"
#include "app/GameProgress.h"
#include "app/StartScreens.h"
#include "flow/game/AutoPlayer.h"
#include "platform/core/AnalyticsSink.h"
#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/SqlitePreferenceStore.h"
#include "progress/ending/BeloteFinishGameManger.h"
#include "progress/ending/GameOverModule.h"
#include "progress/ending/SettlementScoreModule.h"
#include "progress/rank/PlayerRank.h"
#include "rules/GameController.h"
#include "shell/screens/HallModule.h"
#include "shell/settings/GameConst.h"
#include "shell/ui/UIManager.h"
#include "tests/table/TableFixture.h"

extern char** environ;

namespace {

constexpr const char* kFolderVariable = "BELOTE_DEAL_END_FOLDER";
constexpr const char* kReportVariable = "BELOTE_DEAL_END_REPORT_FD";
constexpr const char* kModeVariable = "BELOTE_DEAL_END_MODE";
constexpr const char* kSeedVariable = "BELOTE_DEAL_END_SEED";
// "FILE@DEAL": the game kills itself when FILE is complete beside the old one, not yet in its place,
// at the end of its DEAL-th deal.
constexpr const char* kDieAtSaveVariable = "BELOTE_DEAL_END_DIE_AT_SAVE";

// ---------------------------------------------------------------------------------------------
// The game that is killed. It tells the test what it does, one line per step, on a pipe:
//   "hall", "played EXP" (the deal's last card is down; EXP is the experience before its award),
//   "save FILE [EXP]" (FILE is written and about to replace the old one), "showing PIECE",
//   "sheet", "continue", "over", "replay".

class DealEndKillPlayer : public flow_test::TableFixture {
protected:
    void Report(const std::string& line) {
        const std::string text = line + "\n";
        (void)!::write(reportFd, text.data(), text.size());
    }

    rules::GameController& Game() { return rules::GameController::GetInstance(); }

    // The deal's last trick is taken: the deal is played, whatever is recorded of it.
    void NoteDealPlayed() {
        const bool allTricks = Game().UsWinRoudNum + Game().TheirWinRoudNum == 8;
        if (!allTricks) {
            dealAnnounced = false;
            return;
        }
        if (dealAnnounced) return;
        dealAnnounced = true;
        ++dealsPlayed;
        Report("played " + std::to_string(progress::PlayerRank::GetInstance().nowExp));
    }

    void OnSave() {
        // The file being saved is the one whose temporary copy of ours lies complete beside it.
        const std::string own = ".tmp-" + std::to_string(::getpid()) + "-";
        std::string file;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (const auto at = name.find(own); at != std::string::npos) file = name.substr(0, at);
        }
        // The scoring saves the statistics in the same frame as the last trick may be taken.
        if (game->stateName == "settleScore") NoteDealPlayed();
        std::string line = "save " + file;
        if (file == "RankData.xml") line += " " + std::to_string(progress::PlayerRank::GetInstance().nowExp);
        Report(line);
        if (file == dieAtFile && dealsPlayed == dieAtDeal) ::raise(SIGKILL);
    }

    bool TapIfThere(const std::string& name) {
        const auto at = flow::AutoPlayer::TouchPoint(name);
        if (at) backend->TapCanvas(*at);
        return at.has_value();
    }

    // One frame's look at the screens: report what changed, and answer what a player would.
    void Watch() {
        NoteDealPlayed();
        auto* ending = progress::BeloteFinishGameManger::instance;
        const std::string piece = ending ? ending->Showing() : "";
        if (piece != shownPiece && !piece.empty()) Report("showing " + piece);
        shownPiece = piece;
        ui::UIManager& modules = ui::UIManager::GetInstance();
        auto* sheet = dynamic_cast<progress::SettlementScoreModule*>(
            modules.FindModule(progress::SettlementScoreModule::ModuleName));
        const bool sheetOpen = sheet && sheet->IsOpen();
        if (sheetOpen && !sheetShown) Report("sheet");
        sheetShown = sheetOpen;
        if (sheetOpen && !sheet->Counting() && TapIfThere("ContinueBtn#")) Report("continue");
        ui::UIModuleBase* over = modules.FindModule(progress::GameOverModule::ModuleName);
        const bool overOpen = over && over->GetElement().ActiveSelf();
        if (overOpen && !overShown) {
            Report("over");
            overSince = GameTime();
        }
        overShown = overOpen;
        if (overOpen && GameTime() - overSince > 1.5 && TapIfThere("ReplayBtn#")) Report("replay");
    }

    int reportFd = -1;
    std::filesystem::path folder;
    std::string dieAtFile;
    int dieAtDeal = 0;
    int dealsPlayed = 0;
    bool dealAnnounced = false;
    std::string shownPiece;
    bool sheetShown = false;
    bool overShown = false;
    double overSince = 0;
};

TEST_F(DealEndKillPlayer, PlaysUntilKilled) {
    const char* folderText = std::getenv(kFolderVariable);
    const char* fdText = std::getenv(kReportVariable);
    if (!folderText || !fdText) GTEST_SKIP() << "started only by DealEndKill";
    folder = folderText;
    reportFd = std::atoi(fdText);
    if (const char* die = std::getenv(kDieAtSaveVariable)) {
        const std::string text = die;
        dieAtFile = text.substr(0, text.find('@'));
        dieAtDeal = std::atoi(text.c_str() + text.find('@') + 1);
    }

    // As the game starts: its data folder, what the last killed save left removed, its preferences.
    platform::AppContext& context = platform::AppContext::Current();
    context.SetDataFolder(folder);
    platform::RemoveStaleTemporaryFiles(folder);
    context.SetPreferences(platform::SqlitePreferenceStore::Open(folder / "prefs.sqlite"));
    platform::AnalyticsSink::SetFileEnabled(true);
    platform::SetAtomicWriteHookForTests([this] { OnSave(); });
    app::ConnectProgress(*game);
    app::ConnectGameEndings(*game, true);
    app::ConnectStartScreens(*game, true);

    const auto hallShown = [] {
        ui::UIModuleBase* hall = ui::UIManager::GetInstance().FindModule(shell::HallModule::ModuleName);
        return hall && hall->GetElement().ActiveSelf();
    };
    ASSERT_TRUE(RunUntil([&] { return game->stateName == "initParam" && hallShown(); }, 10));
    RunUntil([] { return flow::AutoPlayer::TouchPoint("YesBtn#").has_value(); }, 1);
    TapIfThere("YesBtn#");
    RunUntil([] { return false; }, 1);
    const bool coinche = std::string(std::getenv(kModeVariable) ? std::getenv(kModeVariable) : "") == "coinche";
    if (coinche != (shell::GameConst::GetInstance().gameMode == platform::GameMode::Coinche)) TapIfThere("ModeBtn#");
    Report("hall");
    game->SetDealSeed(std::strtoull(std::getenv(kSeedVariable) ? std::getenv(kSeedVariable) : "1", nullptr, 10));
    ASSERT_TRUE(TapIfThere("StartBtn#"));
    // Deal after deal, game after game, until the test kills it.
    for (;;)
        RunUntil(
            [&] {
                Watch();
                return false;
            },
            1e6);
}

// ---------------------------------------------------------------------------------------------
// The test.

struct Line {
    std::string text;
    std::chrono::steady_clock::time_point at;
};

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Where a kill is aimed: after the deal-th "played" line, at the first line starting with one of the
// prefixes, wait a random part of how long that step usually lasts, then kill. Or the game kills
// itself in the middle of a save (dieAtSave).
struct Aim {
    std::string category;
    std::vector<std::string> after;
    int deal = 1;
    std::string dieAtSave;
};

// The step of the end of a deal a line begins.
std::string StepOf(const std::string& line) {
    if (StartsWith(line, "save ")) {
        const std::string file = line.substr(5, line.find(' ', 5) - 5);
        return file == "RankData.xml"                    ? "rank save"
               : file.find("Stats") != std::string::npos ? "statistics save"
                                                         : file;
    }
    if (StartsWith(line, "showing ")) return line.substr(8);
    if (StartsWith(line, "played")) return "scoring";
    if (line == "sheet" || line == "continue") return "score sheet";
    if (line == "over" || line == "replay") return "game over";
    return line;
}

struct Files {
    std::string problem;
    int deals = 0;  // deals recorded in the statistics of both modes
    int exp = 0;
};

int ChildCount(const pugi::xml_node& node) {
    return static_cast<int>(std::distance(node.children().begin(), node.children().end()));
}

Files ReadFiles(const std::filesystem::path& folder) {
    Files files;
    const auto load = [&](const char* name, const char* root, int children, pugi::xml_document& document) {
        if (!std::filesystem::exists(folder / name) || !files.problem.empty()) return;
        if (!document.load_file((folder / name).c_str())) {
            files.problem = std::string(name) + " does not parse";
        } else if (ChildCount(document.child(root)) != children) {
            files.problem = std::string(name) + " is not whole";
        }
    };
    pugi::xml_document settings, belote, coinche, rank;
    load("GameSetting.xml", "GameSetting", 8, settings);
    load("StatsInfoData.xml", "StatsInfoData", 21, belote);
    load("CoincheStatsInfoData.xml", "CoincheStatsInfoData", 21, coinche);
    load("RankData.xml", "RankData", 3, rank);
    if (!files.problem.empty()) return files;
    for (const pugi::xml_document* stats : {&belote, &coinche})
        files.deals += stats->first_child().child("xHandsCompeleted").text().as_int();
    const pugi::xml_node rankRoot = rank.child("RankData");
    files.exp = rankRoot.child("PlayerNowExp").text().as_int();
    if (rankRoot && rankRoot.child("PlayerLvl").text().as_int() != progress::PlayerRank::LevelForExp(files.exp))
        files.problem = "RankData.xml holds a level that is not its experience's";

    if (std::ifstream log(folder / "AnalyticsEvents.log"); log) {
        int number = 0;
        for (std::string line; std::getline(log, line);) {
            ++number;
            if (!nlohmann::json::accept(line)) {
                files.problem = "AnalyticsEvents.log line " + std::to_string(number) + " is not whole";
                break;
            }
        }
    }

    sqlite3* db = nullptr;
    if (sqlite3_open_v2((folder / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) != "ok")
            files.problem = "prefs.sqlite is damaged";
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return files;
}

std::set<std::string> TemporaryFiles(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            names.insert(entry.path().filename().string());
    return names;
}

class DealEndKill : public ::testing::Test {
protected:
    // One game started with these extra variables, its lines read until it dies; killed as aimed.
    std::vector<Line> RunOnce(const Aim& aim, const std::vector<std::string>& variables, std::mt19937& random,
                              bool& killed, std::string& log) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) std::abort();
        std::vector<std::string> envText;
        // Ours replace any of the same name (the first of a name is the one read).
        const auto ours = [&](const std::string& entry) {
            for (const std::string& v : variables)
                if (entry.compare(0, v.find('=') + 1, v, 0, v.find('=') + 1) == 0) return true;
            return false;
        };
        for (char** e = environ; *e; ++e)
            if (!ours(*e)) envText.emplace_back(*e);
        for (const std::string& v : variables) envText.push_back(v);
        envText.push_back(std::string(kReportVariable) + "=" + std::to_string(pipeFds[1]));
        std::vector<char*> envp;
        for (std::string& e : envText) envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string logFile = folder.string() + ".player.log";
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeFds[0]);
            const int out = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                ::dup2(out, STDOUT_FILENO);
                ::dup2(out, STDERR_FILENO);
            }
            char filter[] = "--gtest_filter=DealEndKillPlayer.*";
            char name[] = "deal_end_kill_test";
            char* argv[] = {name, filter, nullptr};
            ::execve("/proc/self/exe", argv, envp.data());
            _exit(127);
        }
        ::close(pipeFds[1]);
        FILE* in = ::fdopen(pipeFds[0], "r");

        std::vector<Line> lines;
        std::uniform_real_distribution<double> part(0, 1);
        const double share = part(random);
        std::thread reader([&] {
            char buffer[256];
            int played = 0;
            bool aimed = false;
            while (std::fgets(buffer, sizeof buffer, in)) {
                std::string text = buffer;
                if (!text.empty() && text.back() == '\n') text.pop_back();
                lines.push_back({text, std::chrono::steady_clock::now()});
                if (StartsWith(text, "played")) ++played;
                if (aimed || !aim.dieAtSave.empty() || played < aim.deal) continue;
                for (const std::string& prefix : aim.after)
                    if (StartsWith(text, prefix)) aimed = true;
                if (!aimed) continue;
                const auto usual = usualSeconds.count(StepOf(text)) ? usualSeconds[StepOf(text)] : 0.005;
                std::this_thread::sleep_for(std::chrono::duration<double>(usual * share));
                ::kill(pid, SIGKILL);
            }
        });
        // A game that stops talking for a minute is stuck: killed, and reported.
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                status = 0;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        reader.join();
        std::fclose(in);
        killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        std::ifstream logIn(logFile);
        std::stringstream text;
        text << logIn.rdbuf();
        log = text.str();
        return lines;
    }

    // How long each step lasted (from its line to the next one), averaged, to aim the next kills.
    void Learn(const std::vector<Line>& lines) {
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const std::string step = StepOf(lines[i].text);
            const double seconds = std::chrono::duration<double>(lines[i + 1].at - lines[i].at).count();
            double& usual = usualSeconds[step];
            usual = usual == 0 ? seconds : 0.8 * usual + 0.2 * seconds;
        }
    }

    std::filesystem::path folder;
    std::map<std::string, double> usualSeconds;
};

TEST_F(DealEndKill, AnyMomentOfTheEndOfADealKeepsEveryFileWholeAndLosesAtMostThatDeal) {
    const char* killsText = std::getenv("BELOTE_DEAL_END_KILLS");
    const char* folderText = std::getenv(kFolderVariable);
    if (!folderText) GTEST_SKIP() << kFolderVariable << " names the folder of the killed game's files";
    const int kills = killsText ? std::atoi(killsText) : 300;
    folder = folderText;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // A killed game cannot clean its own temporary folders: they go into one the test removes.
    const std::filesystem::path scratchFolder = folder.string() + ".scratch";
    std::filesystem::create_directories(scratchFolder);
    const std::string scratch = "TMPDIR=" + scratchFolder.string();

    const std::vector<Aim> aims = {
        {"statistics save", {}, 1, "StatsInfoData.xml"},
        {"rank save", {}, 1, "RankData.xml"},
        {"after the statistics save", {"save StatsInfoData", "save CoincheStatsInfoData"}, 1, ""},
        {"after the rank save", {"save RankData.xml"}, 1, ""},
        {"scoring", {"played"}, 1, ""},
        {"round-complete banner", {"showing RoundComplete"}, 1, ""},
        {"award", {"showing ExpLight10"}, 1, ""},
        {"level-up banner", {"showing LVLup", "sheet"}, 1, ""},
        {"score sheet", {"sheet", "continue"}, 1, ""},
        {"game over", {"over", "replay"}, 0, ""},
    };
    std::mt19937 random(20261224);
    std::map<std::string, int> landed;  // the step each kill fell in, by the game's last line
    int played = 0, lost = 0;
    Files before = ReadFiles(folder);
    for (int kill = 1; kill <= kills; ++kill) {
        Aim aim = aims[static_cast<std::size_t>(kill) % aims.size()];
        if (aim.deal > 0) aim.deal = 1 + static_cast<int>(random() % 2);
        const bool coinche = (kill / static_cast<int>(aims.size())) % 2 == 1;
        if (!aim.dieAtSave.empty() && coinche && aim.dieAtSave == "StatsInfoData.xml")
            aim.dieAtSave = "CoincheStatsInfoData.xml";
        std::vector<std::string> variables = {std::string(kFolderVariable) + "=" + folder.string(), scratch,
                                              std::string(kModeVariable) + "=" + (coinche ? "coinche" : "belote"),
                                              std::string(kSeedVariable) + "=" + std::to_string(kill)};
        if (!aim.dieAtSave.empty())
            variables.push_back(std::string(kDieAtSaveVariable) + "=" + aim.dieAtSave + "@" + std::to_string(aim.deal));
        bool killed = false;
        std::string log;
        const std::vector<Line> lines = RunOnce(aim, variables, random, killed, log);
        SCOPED_TRACE("kill " + std::to_string(kill) + " aimed at the " + aim.category);
        ASSERT_TRUE(killed) << "the game ended by itself or got stuck; its output:\n" << log.substr(0, 6000);
        ASSERT_FALSE(lines.empty()) << "the game never started; its output:\n" << log.substr(0, 6000);
        Learn(lines);
        ++landed[StepOf(lines.back().text)];

        // What this run played, and what the files must hold for it.
        int runPlayed = 0, expBeforeLast = before.exp;
        std::vector<int> expAfterLast;
        for (const Line& line : lines) {
            if (StartsWith(line.text, "played")) {
                if (runPlayed == 0) {
                    EXPECT_EQ(std::atoi(line.text.c_str() + 7), before.exp) << "the game did not start from the file";
                }
                ++runPlayed;
                expBeforeLast = std::atoi(line.text.c_str() + 7);
                expAfterLast.clear();
            } else if (StartsWith(line.text, "save RankData.xml ")) {
                expAfterLast.push_back(std::atoi(line.text.c_str() + 18));
            }
        }
        const Files after = ReadFiles(folder);
        ASSERT_EQ(after.problem, "");
        if (runPlayed == 0) {
            EXPECT_EQ(after.deals, before.deals);
            EXPECT_EQ(after.exp, before.exp);
        } else {
            EXPECT_GE(after.deals, before.deals + runPlayed - 1) << "a deal before the last one was not recorded";
            EXPECT_LE(after.deals, before.deals + runPlayed);
            const bool expKnown = after.exp == expBeforeLast ||
                                  std::find(expAfterLast.begin(), expAfterLast.end(), after.exp) != expAfterLast.end();
            EXPECT_TRUE(expKnown) << "experience " << after.exp << " is neither " << expBeforeLast
                                  << " (the last deal's award lost) nor what its award saved";
        }
        if (HasFailure()) return;
        played += runPlayed;
        lost += before.deals + runPlayed - after.deals;
        before = after;
    }
    // The next start removes what the last killed save left. It is killed itself soon after the hall,
    // maybe in a save of its own: only the files from before it must be gone.
    const std::set<std::string> leftBefore = TemporaryFiles(folder);
    std::mt19937 quiet(1);
    bool killed = false;
    std::string log;
    RunOnce({"start", {"hall"}, 0, ""}, {std::string(kFolderVariable) + "=" + folder.string(), scratch}, quiet, killed,
            log);
    const std::set<std::string> leftAfter = TemporaryFiles(folder);
    for (const std::string& name : leftBefore) EXPECT_EQ(leftAfter.count(name), 0u) << name << " outlived the start";

    std::filesystem::remove_all(scratchFolder);
    std::string spread;
    for (const auto& [step, count] : landed) spread += " " + step + ": " + std::to_string(count) + ",";
    std::printf("%d kills, %d deals played, %d lost (each the deal a kill interrupted); kills fell in:%s\n", kills,
                played, lost, spread.c_str());
    // The kills reached every step of the end of a deal.
    for (const char* step : {"statistics save", "rank save", "RoundComplete", "ExpLight10", "score sheet"})
        EXPECT_GT(landed[step], 0) << "no kill fell in the " << step;
}

}  // namespace
