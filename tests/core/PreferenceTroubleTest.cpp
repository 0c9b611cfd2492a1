// The preference database under trouble that is not damage: held by another program, read-only,
// raced for by two copies of the game, a disk that refuses a write. None of it may set the file aside
// or lose a committed value; only real damage is moved aside, with its journal files beside it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "platform/core/AppContext.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "platform/core/SqlitePreferenceStore.h"
#include "tests/support/FreshApp.h"
#include "tests/support/PlatformAbilities.h"

using platform::LogCapture;
using platform::LogLevel;
using platform::SqlitePreferenceStore;

namespace {

std::filesystem::path With(const std::filesystem::path& file, const char* suffix) {
    auto result = file;
    result += suffix;
    return result;
}

// A second connection of our own, as another copy of the game or a backup tool would hold one.
struct OtherConnection {
    explicit OtherConnection(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db); }
    ~OtherConnection() { sqlite3_close(db); }
    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    sqlite3* db = nullptr;
};

bool IsDatabase(const platform::PreferenceStore* store) {
    return dynamic_cast<const SqlitePreferenceStore*>(store) != nullptr;
}

class PreferenceTrouble : public testing_support::FreshApp {
protected:
    std::filesystem::path File() const { return platform::DataFolder() / "prefs.sqlite"; }
    void Commit(const char* key, int value) {
        auto store = SqlitePreferenceStore::Open(File());
        ASSERT_TRUE(IsDatabase(store.get()));
        ASSERT_TRUE(store->SetInt(key, value));
    }
    bool NothingSetAside() const { return !std::filesystem::exists(With(File(), ".corrupt-1")); }
};

}  // namespace

TEST_F(PreferenceTrouble, ExclusiveLockOfAnotherProgramIsWaitedForThenLeftAlone) {
    Commit("aiHead", 4);
    auto other = std::make_unique<OtherConnection>(File());
    ASSERT_EQ(other->Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"), SQLITE_OK);
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(File(), 200);
    ASSERT_TRUE(store);
    EXPECT_FALSE(IsDatabase(store.get()));
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "held by another program"), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "set aside"), 0);
    EXPECT_TRUE(NothingSetAside());
    store->SetInt("aiHead", 9);  // lives in memory only
    store.reset();
    other.reset();

    auto again = SqlitePreferenceStore::Open(File());
    EXPECT_TRUE(IsDatabase(again.get()));
    EXPECT_EQ(again->GetInt("aiHead"), 4);
}

// Write-protected for this player: root ignores file modes, so the test then opens as "nobody".
TEST_F(PreferenceTrouble, ReadOnlyDatabaseIsReadAndLeftAlone) {
    BELOTE_SKIP_WITHOUT_FORK();
    Commit("Language_Quarvel", 7);
    ASSERT_EQ(::chmod(File().c_str(), 0444), 0);
    const std::string before = platform::ReadWholeFile(File()).value_or("");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && setuid(65534) != 0) _exit(10);
        LogCapture log;
        auto store = SqlitePreferenceStore::Open(File(), 200);
        if (!store || IsDatabase(store.get())) _exit(11);
        if (store->GetInt("Language_Quarvel") != 7) _exit(12);
        if (!store->SetInt("Language_Quarvel", 8) || store->GetInt("Language_Quarvel") != 8) _exit(13);
        if (log.CountContaining(LogLevel::Error, "read-only") != 1) _exit(14);
        if (log.CountContaining(LogLevel::Error, "set aside") != 0) _exit(15);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(platform::ReadWholeFile(File()).value_or("<none>"), before);
    EXPECT_TRUE(NothingSetAside());
}

// Two copies of the game started at once on a fresh data folder: both get the database.
TEST_F(PreferenceTrouble, TwoProcessesRacingOnAFreshFolderBothRun) {
    BELOTE_SKIP_WITHOUT_FORK();
    for (int round = 0; round < 10; ++round) {
        const auto folder = platform::DataFolder() / ("race" + std::to_string(round));
        std::filesystem::create_directories(folder);
        const auto file = folder / "prefs.sqlite";
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        pid_t children[2];
        for (int i = 0; i < 2; ++i) {
            children[i] = fork();
            ASSERT_GE(children[i], 0);
            if (children[i] == 0) {
                ::close(gate[1]);
                char c;
                (void)!::read(gate[0], &c, 1);  // both start when the gate closes
                auto store = SqlitePreferenceStore::Open(file);
                if (!IsDatabase(store.get())) _exit(20);
                if (!store->SetInt("seat" + std::to_string(i), i + 1)) _exit(21);
                _exit(0);
            }
        }
        ::close(gate[0]);
        ::close(gate[1]);
        for (pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0) << "round " << round;
        }
        EXPECT_FALSE(std::filesystem::exists(With(file, ".corrupt-1"))) << "round " << round;
        auto store = SqlitePreferenceStore::Open(file);
        EXPECT_EQ(store->GetInt("seat0"), 1);
        EXPECT_EQ(store->GetInt("seat1"), 2);
    }
}

// The committed changes of a damaged database that still sit in its "-wal" move with it, and so does
// a rollback journal (the web's journal mode), which would otherwise be rolled into the fresh file.
TEST_F(PreferenceTrouble, DamagedDatabaseMovesAsideWithItsJournals) {
    {
        std::ofstream(File(), std::ios::binary) << "SQLite format 3" << std::string(4096, '\x7f');
        std::ofstream(With(File(), "-wal"), std::ios::binary) << "committed changes";
        std::ofstream(With(File(), "-shm"), std::ios::binary) << "index";
        std::ofstream(With(File(), "-journal"), std::ios::binary) << "pages to roll back";
    }
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(File());
    EXPECT_TRUE(IsDatabase(store.get()));
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "set aside as prefs.sqlite.corrupt-1"), 1);
    EXPECT_EQ(platform::ReadWholeFile(With(File(), ".corrupt-1-wal")), "committed changes");
    EXPECT_EQ(platform::ReadWholeFile(With(File(), ".corrupt-1-shm")), "index");
    EXPECT_EQ(platform::ReadWholeFile(With(File(), ".corrupt-1-journal")), "pages to roll back");
    ASSERT_TRUE(store->SetInt("aiHead", 3));
    store.reset();
    EXPECT_FALSE(std::filesystem::exists(With(File(), "-journal")));
    EXPECT_EQ(SqlitePreferenceStore::Open(File())->GetInt("aiHead"), 3);
}

TEST_F(PreferenceTrouble, DatabaseOfAnotherShapeIsTreatedAsDamaged) {
    const char* layouts[] = {
        "CREATE TABLE scores (who TEXT, points INTEGER);",
        "CREATE TABLE prefs (name TEXT, value BLOB);",
    };
    for (const char* layout : layouts) {
        std::filesystem::remove(File());
        std::filesystem::remove(With(File(), ".corrupt-1"));
        {
            OtherConnection other(File());
            ASSERT_EQ(other.Exec(layout), SQLITE_OK);
        }
        LogCapture log;
        auto store = SqlitePreferenceStore::Open(File());
        EXPECT_TRUE(IsDatabase(store.get())) << layout;
        EXPECT_EQ(log.CountContaining(LogLevel::Error, "wrong schema"), 1) << layout;
        EXPECT_TRUE(std::filesystem::exists(With(File(), ".corrupt-1"))) << layout;
        EXPECT_TRUE(store->SetInt("k", 1)) << layout;
    }
}

// A FIFO where the database should be would block the start forever.
TEST_F(PreferenceTrouble, FifoIsLeftAloneWithoutWaiting) {
    BELOTE_SKIP_WITHOUT_FIFOS();
    ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(File(), 100);
    ASSERT_TRUE(store);
    EXPECT_FALSE(IsDatabase(store.get()));
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "not a regular file"), 1);
    EXPECT_TRUE(NothingSetAside());
}

// A write refused while another program holds the write lock is kept, logged once and stored later.
TEST_F(PreferenceTrouble, RefusedWriteIsReportedKeptAndStoredLater) {
    auto store = SqlitePreferenceStore::Open(File(), 100);
    ASSERT_TRUE(IsDatabase(store.get()));
    ASSERT_TRUE(store->SetInt("before", 1));
    OtherConnection other(File());
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE;"), SQLITE_OK);
    LogCapture log;
    EXPECT_FALSE(store->SetInt("during", 2));
    EXPECT_FALSE(store->SetString("name", "Zoé"));
    EXPECT_EQ(store->GetInt("during"), 2);
    EXPECT_EQ(store->GetString("name"), "Zoé");
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "cannot be saved"), 1) << "logged once, not per change";
    ASSERT_EQ(other.Exec("COMMIT;"), SQLITE_OK);
    EXPECT_TRUE(store->Flush());
    store.reset();

    auto reopened = SqlitePreferenceStore::Open(File());
    EXPECT_EQ(reopened->GetInt("before"), 1);
    EXPECT_EQ(reopened->GetInt("during"), 2);
    EXPECT_EQ(reopened->GetString("name"), "Zoé");
}
