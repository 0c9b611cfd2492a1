// Kills a process that saves the settings, statistics, rank and preferences in a loop, at random
// moments, again and again. After every kill each file must be whole (the old version or the new
// one), the next start must remove what the killed save left, and no committed preference may be lost.
//
//   save_kill_test KILLS FOLDER     the test
//   save_kill_test --saver FOLDER   the saving process it starts and kills
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <thread>

#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/SqlitePreferenceStore.h"
#include "progress/rank/PlayerRank.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "shell/settings/GameConst.h"

namespace {

void Say(const std::string& line) {
    const std::string text = line + "\n";
    (void)!::write(STDOUT_FILENO, text.data(), text.size());
}

// Every value of version n is n (or n modulo the setting's range), so a file mixing two versions or
// cut short is plain to see.
[[noreturn]] void RunSaver(const std::filesystem::path& folder) {
    platform::SetConsoleLogging(false);
    platform::AppContext& context = platform::AppContext::Current();
    context.SetDataFolder(folder);
    platform::RemoveStaleTemporaryFiles(folder);
    context.SetPreferences(platform::SqlitePreferenceStore::Open(folder / "prefs.sqlite"));
    int n = platform::Preferences().GetInt("saves") + 1;
    Say("ready");
    for (;; ++n) {
        shell::GameConst& settings = shell::GameConst::GetInstance();
        settings.gameThemeIndex = settings.cardFaceIndex = n % 3;
        shell::GameConst::SaveGameSetting();
        progress::PlayerStatsSet& stats = progress::PlayerStatsInfo::Belote();
        stats.gamePlay = stats.gameFinished = stats.bestScore = n;
        progress::PlayerStatsInfo::StatsInfoSave_Belote();
        progress::PlayerRank& rank = progress::PlayerRank::GetInstance();
        rank.name = "P" + std::to_string(n);
        rank.nowExp = n;
        progress::PlayerRank::RankSave();
        if (platform::Preferences().SetInt("saves", n)) Say("committed " + std::to_string(n));
    }
}

int Fail(int kill, const std::string& why) {
    std::fprintf(stderr, "after kill %d: %s\n", kill, why.c_str());
    return 1;
}

// A whole file of ours: it parses, has every child, and its values agree.
std::string CheckFiles(const std::filesystem::path& folder) {
    auto load = [&](const char* name, pugi::xml_document& document) -> std::string {
        if (!std::filesystem::exists(folder / name)) return "";  // not written yet
        if (!document.load_file((folder / name).c_str())) return std::string(name) + " does not parse";
        return "";
    };
    pugi::xml_document settings, stats, rank;
    for (const auto& problem :
         {load("GameSetting.xml", settings), load("StatsInfoData.xml", stats), load("RankData.xml", rank)})
        if (!problem.empty()) return problem;
    if (pugi::xml_node root = settings.child("GameSetting")) {
        if (std::distance(root.children().begin(), root.children().end()) != 8) return "GameSetting.xml is not whole";
        if (std::string(root.child_value("gameThemeIndex")) != root.child_value("CardFaceIndex"))
            return "GameSetting.xml mixes two versions";
    }
    if (pugi::xml_node root = stats.child("StatsInfoData")) {
        if (std::distance(root.children().begin(), root.children().end()) != 21)
            return "StatsInfoData.xml is not whole";
        if (std::string(root.child_value("xGamePlay")) != root.child_value("xBestScore"))
            return "StatsInfoData.xml mixes two versions";
    }
    if (pugi::xml_node root = rank.child("RankData")) {
        if (std::string(root.child_value("PlayerName")) != "P" + std::string(root.child_value("PlayerNowExp")))
            return "RankData.xml mixes two versions";
    }
    return "";
}

int StoredSaves(const std::filesystem::path& folder) {
    sqlite3* db = nullptr;
    int saves = 0;  // nothing stored yet
    if (sqlite3_open_v2((folder / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT int_value FROM prefs WHERE key = 'saves';", -1, &query, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW)
            saves = sqlite3_column_int(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return saves;
}

// Temporary files whose writer is not the given (running) process.
int ForeignTemporaryFiles(const std::filesystem::path& folder, pid_t running) {
    int count = 0;
    const std::string own = ".tmp-" + std::to_string(running) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp-") != std::string::npos && name.find(own) == std::string::npos) ++count;
    }
    return count;
}

struct Saver {
    pid_t pid = -1;
    FILE* out = nullptr;
};

Saver StartSaver(const std::filesystem::path& folder) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) std::abort();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::execl("/proc/self/exe", "save_kill_test", "--saver", folder.c_str(), nullptr);
        _exit(127);
    }
    ::close(pipeFds[1]);
    return {pid, ::fdopen(pipeFds[0], "r")};
}

bool ReadLine(FILE* in, std::string& line) {
    char buffer[128];
    if (!std::fgets(buffer, sizeof buffer, in)) return false;
    line = buffer;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--saver") RunSaver(argv[2]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_kill_test KILLS FOLDER\n");
        return 2;
    }
    const int kills = std::atoi(argv[1]);
    const std::filesystem::path folder = argv[2];
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::mt19937 random(20261223);
    int committed = 0;
    int leftBehind = 0;  // kills that left a temporary file for the next start to remove
    for (int kill = 1; kill <= kills; ++kill) {
        if (ForeignTemporaryFiles(folder, 0) > 0) ++leftBehind;
        Saver saver = StartSaver(folder);
        std::string line;
        if (!ReadLine(saver.out, line) || line != "ready") return Fail(kill, "the saver did not start");
        if (ForeignTemporaryFiles(folder, saver.pid) != 0)
            return Fail(kill, "a temporary file of a killed save survived the start");
        // Let it save for a while, reading what it commits, then kill it wherever it is.
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 30000 + 500);
        std::thread reader([&] {
            std::string committedLine;
            while (ReadLine(saver.out, committedLine))
                if (committedLine.rfind("committed ", 0) == 0) committed = std::atoi(committedLine.c_str() + 10);
        });
        std::this_thread::sleep_until(until);
        ::kill(saver.pid, SIGKILL);
        ::waitpid(saver.pid, nullptr, 0);
        reader.join();
        std::fclose(saver.out);

        if (const std::string problem = CheckFiles(folder); !problem.empty()) return Fail(kill, problem);
        const int stored = StoredSaves(folder);
        if (stored < committed)
            return Fail(kill,
                        "preference committed as " + std::to_string(committed) + " reads " + std::to_string(stored));
    }
    // One last start cleans up after the last kill.
    Saver last = StartSaver(folder);
    std::string line;
    const bool started = ReadLine(last.out, line) && line == "ready";
    const bool clean = started && ForeignTemporaryFiles(folder, last.pid) == 0;
    ::kill(last.pid, SIGKILL);
    ::waitpid(last.pid, nullptr, 0);
    std::fclose(last.out);
    if (!started) return Fail(kills, "the last saver did not start");
    if (!clean) return Fail(kills, "a temporary file of the last killed save survived the start");
    std::printf(
        "%d kills (%d left a temporary file): every file whole, none kept past the next start, %d committed "
        "saves all kept\n",
        kills, leftBehind, committed);
    return 0;
}
