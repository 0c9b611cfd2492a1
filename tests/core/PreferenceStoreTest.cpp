/*
 * Runs one shared set of expectations against the in-memory and the SQLite preference store, then
 * tests what only the SQLite one does: keeping values across a reopen, recovering from a damaged
 * file, falling back to memory, skipping needless commits and batching. Tests that must know what
 * has really been committed look through a second connection to the same file, because the writing
 * store also answers with changes it has not stored yet.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <memory>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/SqlitePreferenceStore.h"
#include "tests/support/FreshApp.h"

using platform::LogCapture;
using platform::LogLevel;
using platform::PreferenceStore;

namespace {

// Both stores must behave the same; each test runs on each.
void ExerciseStore(PreferenceStore& store) {
    // Neither key may exist when the store is passed in. On return "Language_Quarvel" still holds
    // 7 and "aiHead" is gone.
    EXPECT_FALSE(store.HasKey("Language_Quarvel"));
    EXPECT_EQ(store.GetInt("Language_Quarvel", -1), -1);
    store.SetInt("Language_Quarvel", 7);
    EXPECT_TRUE(store.HasKey("Language_Quarvel"));
    EXPECT_EQ(store.GetInt("Language_Quarvel"), 7);
    // Reading a key as the wrong kind gives the caller's default, not a conversion: "none" here
    // rather than "7".
    EXPECT_EQ(store.GetString("Language_Quarvel", "none"), "none") << "an int key read as text";

    store.SetString("aiHead", "3;9;12");
    EXPECT_EQ(store.GetString("aiHead"), "3;9;12");
    EXPECT_EQ(store.GetInt("aiHead", 5), 5) << "a text key read as int";
    // An empty text is a stored value, not an absence: the key still exists and the default "x" is
    // not used.
    store.SetString("aiHead", "");
    EXPECT_TRUE(store.HasKey("aiHead"));
    EXPECT_EQ(store.GetString("aiHead", "x"), "");

    store.SetInt("aiHead", 1);  // a key may change kind when rewritten
    EXPECT_EQ(store.GetInt("aiHead"), 1);
    store.DeleteKey("aiHead");
    EXPECT_FALSE(store.HasKey("aiHead"));
    // Deleting an unknown key must simply do nothing.
    store.DeleteKey("never-there");
}

class SqliteStore : public testing_support::FreshApp {
protected:
    std::filesystem::path File() const { return platform::DataFolder() / "prefs.sqlite"; }
};

}  // namespace

TEST(MemoryPreferenceStore, BehavesAsAStore) {
    platform::MemoryPreferenceStore store;
    ExerciseStore(store);
}

TEST_F(SqliteStore, BehavesAsAStoreAndKeepsValuesAcrossReopen) {
    {
        // The inner scope closes this store before the file is opened again, so the values read
        // below can only come from disk.
        auto store = platform::SqlitePreferenceStore::Open(File());
        ASSERT_TRUE(store);
        ExerciseStore(*store);
        store->SetInt("currentFirstMoveIndex_Key_0", 2);
        store->SetString("名字", "Zoé ü 中文");
    }
    auto reopened = platform::SqlitePreferenceStore::Open(File());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("currentFirstMoveIndex_Key_0"), 2);
    EXPECT_EQ(reopened->GetString("名字"), "Zoé ü 中文");
}

TEST_F(SqliteStore, CorruptDatabaseIsSetAsideAndAFreshOneIsMade) {
    {
        std::ofstream out(File(), std::ios::binary);
        // The text is the first 15 bytes of SQLite's 16-byte file signature, but the byte after it
        // is 0x7f instead of the required zero, so SQLite does not accept the file as a database.
        out << "SQLite format 3" << std::string(4096, '\x7f');
    }
    // Capturing starts before Open, since the message is logged while opening.
    LogCapture log;
    auto store = platform::SqlitePreferenceStore::Open(File());
    ASSERT_TRUE(store);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "set aside"), 1);
    EXPECT_FALSE(store->HasKey("anything"));
    store->SetInt("k", 1);
    EXPECT_EQ(store->GetInt("k"), 1);
    auto aside = File();
    // Appends to the file name without a path separator, giving "prefs.sqlite.corrupt-1" in the
    // same folder.
    aside += ".corrupt-1";
    EXPECT_TRUE(std::filesystem::exists(aside)) << "the damaged file is kept for a bug report";
}

TEST_F(SqliteStore, UnwritableLocationKeepsPreferencesInMemory) {
    LogCapture log;
    auto store = platform::SqlitePreferenceStore::Open("/proc/no-such-folder/prefs.sqlite");
    ASSERT_TRUE(store);
    // The fallback store reports success although the value lasts only as long as the store.
    EXPECT_TRUE(store->SetInt("k", 3));
    EXPECT_EQ(store->GetInt("k"), 3);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "kept in memory until the game quits"), 1);
    // A place that cannot be opened is not damage, so nothing may be moved aside.
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "set aside"), 0);
}

// Setting a key to what it already holds commits nothing (a returning start would otherwise wait for
// the disk for every such key); any real change, a change of type included, is still stored.
TEST_F(SqliteStore, AValueSetToWhatItHoldsWritesNothing) {
    auto store = platform::SqlitePreferenceStore::Open(File());
    ASSERT_TRUE(store);
    store->SetInt("IsNewPlayer", 1);
    store->SetString("CurrentVersion", "1.2");
    // A raw connection that stays open for the whole comparison: data_version only has meaning
    // against earlier readings from the same connection, so reopening between readings would make
    // them useless.
    sqlite3* watcher = nullptr;
    ASSERT_EQ(sqlite3_open(File().string().c_str(), &watcher), SQLITE_OK);
    // Changes whenever another connection commits.
    const auto commits = [watcher] {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(watcher, "PRAGMA data_version;", -1, &s, nullptr);
        // If the query gives no row the answer is -1.
        const int version = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
        sqlite3_finalize(s);
        return version;
    };
    const int before = commits();
    store->SetInt("IsNewPlayer", 1);
    store->SetString("CurrentVersion", "1.2");
    // Deleting a key that was never set must not commit either.
    store->DeleteKey("NeverSet");
    EXPECT_EQ(commits(), before);

    // Same digits, other type: the stored int 1 becomes the text "1", so comparing only the
    // printed value would wrongly skip this write.
    store->SetString("IsNewPlayer", "1");
    EXPECT_NE(commits(), before) << "an int becoming a text is a change";
    EXPECT_EQ(store->GetString("IsNewPlayer"), "1");
    // A fresh baseline, as the type change has already moved the number on from the first one.
    const int after = commits();
    store->SetString("CurrentVersion", "1.3");
    EXPECT_NE(commits(), after);
    sqlite3_close(watcher);
    auto reopened = platform::SqlitePreferenceStore::Open(File());
    EXPECT_EQ(reopened->GetString("IsNewPlayer"), "1");
    EXPECT_EQ(reopened->GetString("CurrentVersion"), "1.3");
}

TEST_F(SqliteStore, ABatchIsReadAtOnceAndStoredWhenTheOutermostBatchCloses) {
    auto store = platform::SqlitePreferenceStore::Open(File());
    auto elsewhere = platform::SqlitePreferenceStore::Open(File());  // sees only what is committed
    ASSERT_TRUE(store && elsewhere);
    {
        const platform::PreferenceBatch outer(*store);
        store->SetInt("IsNewPlayer", 0);
        {
            const platform::PreferenceBatch inner(*store);
            store->SetString("FirstLoginVersion", "1.0");
            // Changes to one key inside a batch apply in order: 0, then deleted, then 1, so the
            // last one is what gets stored.
            store->DeleteKey("IsNewPlayer");
            store->SetInt("IsNewPlayer", 1);
        }
        // The writing store sees its pending changes at once, while the second connection still
        // finds neither key even though the inner batch has closed.
        EXPECT_EQ(store->GetInt("IsNewPlayer"), 1);
        EXPECT_EQ(store->GetString("FirstLoginVersion"), "1.0");
        EXPECT_FALSE(elsewhere->HasKey("IsNewPlayer")) << "stored before the outer batch closed";
        EXPECT_FALSE(elsewhere->HasKey("FirstLoginVersion"));
    }
    // The second store was opened before the commit and is not reopened, so it must pick up what
    // another connection stores.
    EXPECT_EQ(elsewhere->GetInt("IsNewPlayer"), 1);
    EXPECT_EQ(elsewhere->GetString("FirstLoginVersion"), "1.0");
    store->SetInt("IsNewPlayer", 2);  // outside a batch each change is stored at once again
    EXPECT_EQ(elsewhere->GetInt("IsNewPlayer"), 2);
}
