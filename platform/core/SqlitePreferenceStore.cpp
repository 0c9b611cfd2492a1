#include "platform/core/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include "platform/core/DurableStorage.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

const std::string kSchema = fmt::format(
    "PRAGMA journal_mode={};"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT);",
    kPreferenceJournalMode);

// Opens the file and checks that it is a usable database with our table; null otherwise.
sqlite3* TryOpen(const std::filesystem::path& file, std::string& why) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    char* error = nullptr;
    if (sqlite3_exec(db, kSchema.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        why = error ? error : "schema failed";
        sqlite3_free(error);
        sqlite3_close(db);
        return nullptr;
    }
    // A damaged page may only show when read, so read everything once.
    sqlite3_stmt* check = nullptr;
    bool healthy = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &check, nullptr) == SQLITE_OK &&
                   sqlite3_step(check) == SQLITE_ROW &&
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy) {
        why = "integrity check failed";
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

void MoveAside(const std::filesystem::path& file) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path target = file;
        target += fmt::format(".corrupt-{}", n);
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(file, target, ec);
        if (ec) std::filesystem::remove(file, ec);
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path side = file;
            side += suffix;
            std::filesystem::remove(side, ec);
        }
        return;
    }
    std::filesystem::remove(file, ec);
}

struct Statement {
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* stmt = nullptr;
};

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::filesystem::path& file) {
    std::string why;
    if (sqlite3* db = TryOpen(file, why)) return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(db));
    LogError(fmt::format("Preference database {} is unreadable ({}); it is set aside and a fresh one is made",
                         file.string(), why));
    MoveAside(file);
    if (sqlite3* db = TryOpen(file, why)) return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(db));
    LogError(fmt::format("Cannot create preference database {} ({})", file.string(), why));
    return nullptr;
}

SqlitePreferenceStore::~SqlitePreferenceStore() { sqlite3_close(db); }

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    Statement s(db, "SELECT 1 FROM prefs WHERE key = ?1;");
    sqlite3_bind_text(s.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(s.stmt) == SQLITE_ROW;
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    Statement s(db, "SELECT int_value FROM prefs WHERE key = ?1;");
    sqlite3_bind_text(s.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(s.stmt) != SQLITE_ROW || sqlite3_column_type(s.stmt, 0) == SQLITE_NULL) return defaultValue;
    return sqlite3_column_int(s.stmt, 0);
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
    Statement s(db, "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, ?2, NULL);");
    sqlite3_bind_text(s.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(s.stmt, 2, value);
    if (sqlite3_step(s.stmt) != SQLITE_DONE)
        LogError(fmt::format("Preference {} not saved: {}", key, sqlite3_errmsg(db)));
    else
        CommitToDurableStorage();
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    Statement s(db, "SELECT text_value FROM prefs WHERE key = ?1;");
    sqlite3_bind_text(s.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(s.stmt) != SQLITE_ROW || sqlite3_column_type(s.stmt, 0) == SQLITE_NULL) return defaultValue;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s.stmt, 0)));
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    Statement s(db, "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, NULL, ?2);");
    sqlite3_bind_text(s.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s.stmt, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s.stmt) != SQLITE_DONE)
        LogError(fmt::format("Preference {} not saved: {}", key, sqlite3_errmsg(db)));
    else
        CommitToDurableStorage();
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    Statement s(db, "DELETE FROM prefs WHERE key = ?1;");
    sqlite3_bind_text(s.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(s.stmt) == SQLITE_DONE) CommitToDurableStorage();
}

}  // namespace platform
