#include "platform/core/SqlitePreferenceStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <set>
#include <thread>

#include "platform/core/DurableStorage.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Only Corrupt makes Open move the file; the other failures leave it in place.
enum class Health { Ready, Corrupt, ReadOnly, Busy, Unavailable };

// Whoever receives a Ready attempt owns db. Both Fail overloads close the connection and leave db
// null, so a failed attempt needs no cleanup.
struct Attempt {
    sqlite3* db = nullptr;
    Health health = Health::Ready;
    std::string why;
};

Health Classify(int code) {
    // Extended result codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return Health::Corrupt;
        case SQLITE_READONLY:
            return Health::ReadOnly;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Health::Busy;
        default:
            return Health::Unavailable;
    }
}

// Stepping a prepared statement and reading its text columns; how it is made and let go is the owner's.
struct StatementSteps {
    int Step() { return stmt ? sqlite3_step(stmt) : code; }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
    }
    sqlite3_stmt* stmt = nullptr;
    int code = SQLITE_OK;
};

// A statement run once.
struct Statement : StatementSteps {
    Statement(sqlite3* db, const char* sql) { code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

// A statement of the store's own, prepared on first use and kept; it is reset for the next use when
// this goes out of scope, so no read stays open between calls.
struct Reused : StatementSteps {
    Reused(sqlite3* db, sqlite3_stmt*& slot, const char* sql) {
        if (!slot) code = sqlite3_prepare_v2(db, sql, -1, &slot, nullptr);
        stmt = slot;
    }
    ~Reused() {
        if (!stmt) return;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    Reused(const Reused&) = delete;
    Reused& operator=(const Reused&) = delete;
};

// The message is read before the close because it belongs to the connection; db is null when
// SQLite could not even allocate one. sqlite3_close_v2 matters here: callers may still hold a live
// Statement, and the connection is then freed once that is finalized.
Attempt Fail(sqlite3* db, int code) {
    Attempt attempt;
    attempt.health = Classify(code);
    attempt.why = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    sqlite3_close_v2(db);
    return attempt;
}

// For verdicts reached here rather than reported by SQLite as an error; db may be null when
// nothing was opened.
Attempt Fail(sqlite3* db, Health health, std::string why) {
    sqlite3_close_v2(db);
    Attempt attempt;
    attempt.health = health;
    attempt.why = std::move(why);
    return attempt;
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Our one table, made when the database is empty. Any other layout is not ours to write into.
Attempt CheckSchema(sqlite3* db) {
    bool hasPrefs = false;
    // Tells a new database from a foreign one: no tables means prefs may be created, while a
    // single table of another name gives 1 with hasPrefs false and counts as Corrupt.
    int tables = 0;
    {
        Statement list(db, "SELECT name FROM sqlite_master WHERE type = 'table';");
        int code;
        while ((code = list.Step()) == SQLITE_ROW) {
            ++tables;
            if (list.Text(0) == "prefs") hasPrefs = true;
        }
        // Only SQLITE_DONE proves the list complete. Without this check a busy or failed read
        // would look like a database with no tables.
        if (code != SQLITE_DONE) return Fail(db, code);
    }
    if (!hasPrefs) {
        if (tables > 0) return Fail(db, Health::Corrupt, "wrong schema: no prefs table");
        // IF NOT EXISTS covers another process creating the table between the listing above and
        // this statement.
        const int code = Exec(
            db,
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT);");
        if (code != SQLITE_OK) return Fail(db, code);
    }
    std::set<std::string> columns;
    {
        // Column 1 of each table_info row is the column name. Extra columns are accepted; only the
        // three used by the queries are required.
        Statement info(db, "PRAGMA table_info(prefs);");
        int code;
        while ((code = info.Step()) == SQLITE_ROW) columns.insert(info.Text(1));
        if (code != SQLITE_DONE) return Fail(db, code);
    }
    if (!columns.count("key") || !columns.count("int_value") || !columns.count("text_value"))
        return Fail(db, Health::Corrupt, "wrong schema: the prefs table lacks our columns");
    return Attempt{db, Health::Ready, {}};
}

// Empty (a database about to be made) or starting with SQLite's 100-byte header.
bool LooksLikeDatabase(const std::filesystem::path& file) {
    const FileReadResult head = ReadFileBounded(file, 100);
    if (head.status == FileReadStatus::Read && head.text.empty()) return true;
    // A file that could not be read is not called corrupt, since that verdict would get it moved
    // aside.
    if (head.status != FileReadStatus::Read && head.status != FileReadStatus::TooLarge) return true;  // SQLite says
    // The length 16 is given because the signature includes its final zero byte, at which a plain
    // literal would end after 15 characters. A 40-byte file fails the size test whatever it holds.
    return head.text.size() == 100 && head.text.compare(0, 16, std::string_view("SQLite format 3\0", 16)) == 0;
}

Attempt TryOpen(const std::filesystem::path& file, int busyMilliseconds) {
    // A FIFO or device would block or feed SQLite endlessly.
    std::error_code ec;
    const auto kind = std::filesystem::status(file, ec).type();
    // A missing file passes because SQLite creates it, and when status reports an error the open
    // below gives the verdict.
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular && !ec)
        return Fail(nullptr, Health::Unavailable, "not a regular file");
    // SQLite drops the "-wal" and "-shm" of a file it cannot read as a database when it closes it,
    // and those may hold the last committed changes: a file without the header never reaches it.
    if (kind == std::filesystem::file_type::regular && !LooksLikeDatabase(file))
        return Fail(nullptr, Health::Corrupt, "file is not a database");
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite may hand out a connection even when opening fails, so Fail receives db to close it.
    if (code != SQLITE_OK) return Fail(db, code);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyMilliseconds);
    // SQLite falls back to reading when the file is write-protected; we want to know.
    if (sqlite3_db_readonly(db, "main") == 1) return Fail(db, Health::ReadOnly, "the file is write-protected");
    const std::string journal = fmt::format("PRAGMA journal_mode={};", kPreferenceJournalMode);
    if ((code = Exec(db, journal.c_str())) != SQLITE_OK) return Fail(db, code);
    // In WAL mode FULL syncs the log at each commit; NORMAL could lose the latest commits on a
    // power failure.
    if ((code = Exec(db, "PRAGMA synchronous=FULL;")) != SQLITE_OK) return Fail(db, code);
    Attempt schema = CheckSchema(db);
    // CheckSchema has already closed the connection here, so db must not be used again.
    if (schema.health != Health::Ready) return schema;
    // A damaged page may only show when read, so read everything once.
    Statement check(db, "PRAGMA quick_check;");
    code = check.Step();
    if (code != SQLITE_ROW) return Fail(db, code);
    // A sound database answers the single row "ok"; otherwise the rows describe problems, and the
    // first one is enough for the log.
    if (check.Text(0) != "ok") return Fail(db, Health::Corrupt, "quick check: " + check.Text(0));
    return Attempt{db, Health::Ready, {}};
}

// Opening races with another copy of the game starting at the same moment; busy answers are tried
// again until the wait is spent.
Attempt OpenWithRetries(const std::filesystem::path& file, int busyMilliseconds) {
    // Limits when another attempt may start, not the total time, as SQLite also waits inside each
    // attempt. With 0 there is exactly one attempt. The steady clock keeps changes of the system
    // time out of it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyMilliseconds);
    for (;;) {
        Attempt attempt = TryOpen(file, busyMilliseconds);
        if (attempt.health != Health::Busy || std::chrono::steady_clock::now() >= deadline) return attempt;
        // SQLite can answer busy or locked without using its own timeout, so the pause keeps this
        // loop from spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Appends to the name itself, without a separator: "prefs.db" and "-wal" give "prefs.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// The journal files SQLite keeps beside a database: the write-ahead log and its index, or the
// rollback journal of the web's journal mode.
constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

// A side file alone counts too, so a leftover "prefs.db.corrupt-1-wal" makes number 1 taken even
// without its main file.
bool AnyOfItsFilesExists(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return true;
    for (const char* suffix : kSideFileSuffixes)
        if (std::filesystem::exists(WithSuffix(file, suffix), ec)) return true;
    return false;
}

// Moves the database and its journal files aside together, so the committed changes in the "-wal"
// stay with their database, and no journal of the damaged file is rolled back into the fresh one.
// Answers where it went, or nothing when the main file could not move.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const std::filesystem::path target = WithSuffix(file, fmt::format(".corrupt-{}", n));
        // A rename can silently replace an existing file, so used names are skipped: with copies 1
        // and 2 present, n reaches 3.
        if (AnyOfItsFilesExists(target)) continue;
        // The main file goes first: if it cannot move, nothing has moved and the database still
        // has its journals beside it.
        std::filesystem::rename(file, target, ec);
        if (ec) {
            why = ec.message();
            return std::nullopt;
        }
        for (const char* suffix : kSideFileSuffixes) {
            const std::filesystem::path side = WithSuffix(file, suffix);
            if (!std::filesystem::exists(side, ec)) continue;
            std::filesystem::rename(side, WithSuffix(target, suffix), ec);
            if (ec) {
                // A journal left behind would be replayed into the fresh database: stop here.
                why = fmt::format("{} could not follow it: {}", side.filename().string(), ec.message());
                return std::nullopt;
            }
        }
        return target;
    }
    why = "too many set-aside copies";
    return std::nullopt;
}

// Answers false when reading stops early; rows copied until then stay in memory.
bool CopyRows(sqlite3* db, MemoryPreferenceStore& memory) {
    Statement rows(db, "SELECT key, int_value, text_value FROM prefs;");
    int code;
    while ((code = rows.Step()) == SQLITE_ROW) {
        // The filled column tells the type, with the integer first; a row with neither value is
        // skipped.
        if (sqlite3_column_type(rows.stmt, 1) != SQLITE_NULL)
            memory.SetInt(rows.Text(0), sqlite3_column_int(rows.stmt, 1));
        else if (sqlite3_column_type(rows.stmt, 2) != SQLITE_NULL)
            memory.SetString(rows.Text(0), rows.Text(2));
    }
    return code == SQLITE_DONE;
}

// The name is a path or a URI, depending on flags. The close also runs after a failed open, which
// may have left a connection.
bool CopyFrom(const std::string& name, int flags, MemoryPreferenceStore& memory) {
    sqlite3* db = nullptr;
    const bool copied = sqlite3_open_v2(name.c_str(), &db, flags, nullptr) == SQLITE_OK && CopyRows(db, memory);
    sqlite3_close_v2(db);
    return copied;
}

// The values of a database we may not write, read without changing the file.
std::unique_ptr<PreferenceStore> ReadOnlyCopy(const std::filesystem::path& file) {
    // Each path returns a store, if need be an empty or partly filled one, so the caller never
    // gets null.
    auto memory = std::make_unique<MemoryPreferenceStore>();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return memory;
    if (CopyFrom(file.string(), SQLITE_OPEN_READONLY, *memory)) return memory;
    // A WAL database whose "-shm" cannot be made is still readable whole when no "-wal" is left.
    if (std::filesystem::exists(WithSuffix(file, "-wal"), ec)) return memory;
    std::string uri = "file:";
    for (char c : std::filesystem::absolute(file, ec).string()) {
        // These characters have a meaning in a URI, so they are escaped: "a#b%.db" becomes
        // "a%23b%25.db".
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    // An immutable open takes no locks and needs no "-shm", but it also ignores a "-wal", which is
    // why the check above must come first.
    uri += "?immutable=1";
    // A separate store keeps the partial rows of the first try out of this copy; if this one fails
    // as well, the first result is returned.
    auto fresh = std::make_unique<MemoryPreferenceStore>();
    if (CopyFrom(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, *fresh)) return fresh;
    return memory;
}

}  // namespace

// Moves a file aside at most once. If the fresh database is judged Corrupt too, control reaches
// the last log message and ReadOnlyCopy instead of another move.
std::unique_ptr<PreferenceStore> SqlitePreferenceStore::Open(const std::filesystem::path& file, int busyMilliseconds) {
    Attempt attempt = OpenWithRetries(file, busyMilliseconds);
    if (attempt.health == Health::Corrupt) {
        std::string why;
        if (const auto aside = MoveAside(file, why)) {
            LogError(
                fmt::format("Preference database {} is damaged ({}); it is set aside as {} and a fresh one is made",
                            file.string(), attempt.why, aside->filename().string()));
            attempt = OpenWithRetries(file, busyMilliseconds);
        } else {
            LogError(
                fmt::format("Preference database {} is damaged ({}) and cannot be moved aside ({}); it is left "
                            "alone and preferences are kept in memory until the game quits",
                            file.string(), attempt.why, why));
            return std::make_unique<MemoryPreferenceStore>();
        }
    }
    switch (attempt.health) {
        case Health::Ready:
            // The constructor is private, so make_unique cannot reach it. The store now owns
            // attempt.db and closes it in its destructor.
            return std::unique_ptr<PreferenceStore>(new SqlitePreferenceStore(attempt.db, file));
        case Health::ReadOnly:
            LogError(
                fmt::format("Preference database {} is read-only ({}); it is left alone and changes are kept in "
                            "memory until the game quits",
                            file.string(), attempt.why));
            return ReadOnlyCopy(file);
        case Health::Busy:
            LogError(
                fmt::format("Preference database {} is held by another program ({}); it is left alone and "
                            "preferences are kept in memory until the game quits",
                            file.string(), attempt.why));
            // No copy is tried from a held database, so reads give their defaults until something
            // is set in this run.
            return std::make_unique<MemoryPreferenceStore>();
        case Health::Corrupt:
        case Health::Unavailable:
            break;
    }
    LogError(
        fmt::format("Preference database {} cannot be opened ({}); it is left alone and preferences are kept in "
                    "memory until the game quits",
                    file.string(), attempt.why));
    return ReadOnlyCopy(file);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (!Flush())
        LogError(fmt::format("{} preference change(s) could not be saved to {} before the game quit", pending.size(),
                             file.string()));
    for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
    sqlite3_close_v2(db);
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    if (auto it = pending.find(key); it != pending.end()) return it->second.has_value();
    Reused s(db, Prepared(kHasKey), "SELECT 1 FROM prefs WHERE key = ?1;");
    sqlite3_bind_text(s.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    return s.Step() == SQLITE_ROW;
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    if (auto it = pending.find(key); it != pending.end()) {
        const int* value = it->second ? std::get_if<int>(&*it->second) : nullptr;
        return value ? *value : defaultValue;
    }
    Reused s(db, Prepared(kGetInt), "SELECT int_value FROM prefs WHERE key = ?1;");
    sqlite3_bind_text(s.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (s.Step() != SQLITE_ROW || sqlite3_column_type(s.stmt, 0) == SQLITE_NULL) return defaultValue;
    return sqlite3_column_int(s.stmt, 0);
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    if (auto it = pending.find(key); it != pending.end()) {
        const std::string* value = it->second ? std::get_if<std::string>(&*it->second) : nullptr;
        return value ? *value : defaultValue;
    }
    Reused s(db, Prepared(kGetString), "SELECT text_value FROM prefs WHERE key = ?1;");
    sqlite3_bind_text(s.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (s.Step() != SQLITE_ROW || sqlite3_column_type(s.stmt, 0) == SQLITE_NULL) return defaultValue;
    return s.Text(0);
}

bool SqlitePreferenceStore::SetInt(const std::string& key, int value) {
    return Change(key, Value(value));
}

bool SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    return Change(key, Value(value));
}

// Deleting an unknown key succeeds, as a DELETE that matches no row still ends in SQLITE_DONE.
bool SqlitePreferenceStore::DeleteKey(const std::string& key) {
    return Change(key, std::nullopt);
}

bool SqlitePreferenceStore::Holds(const std::string& key, const std::optional<Value>& value) const {
    if (auto it = pending.find(key); it != pending.end()) return it->second == value;
    Reused s(db, Prepared(kGetBoth), "SELECT int_value, text_value FROM prefs WHERE key = ?1;");
    sqlite3_bind_text(s.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (s.Step() != SQLITE_ROW) return !value.has_value();
    if (!value) return false;
    if (const int* number = std::get_if<int>(&*value))
        return sqlite3_column_type(s.stmt, 0) == SQLITE_INTEGER && sqlite3_column_type(s.stmt, 1) == SQLITE_NULL &&
               sqlite3_column_int(s.stmt, 0) == *number;
    return sqlite3_column_type(s.stmt, 0) == SQLITE_NULL && sqlite3_column_type(s.stmt, 1) == SQLITE_TEXT &&
           s.Text(1) == std::get<std::string>(*value);
}

bool SqlitePreferenceStore::Change(const std::string& key, std::optional<Value> value) {
    // A value set to what is already kept changes nothing: a returning start sets several keys to their
    // old values, and each write would wait for the disk.
    if (Holds(key, value)) return true;
    pending[key] = std::move(value);
    return openBatches > 0 || Flush();
}

bool SqlitePreferenceStore::EndBatch() {
    // An EndBatch without a BeginBatch does nothing and keeps the count from going negative. With
    // two nested batches the first call lowers it to 1, and only the second flushes.
    if (openBatches == 0 || --openBatches > 0) return true;
    return Flush();
}

bool SqlitePreferenceStore::Flush() {
    if (pending.empty()) return true;
    // All waiting changes go in one transaction: either every one is stored or none is.
    int code = Exec(db, "BEGIN IMMEDIATE;");
    for (auto it = pending.begin(); code == SQLITE_OK && it != pending.end(); ++it) {
        const auto& [key, value] = *it;
        if (!value) {
            Reused s(db, Prepared(kDelete), "DELETE FROM prefs WHERE key = ?1;");
            sqlite3_bind_text(s.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            code = s.Step();
        } else if (const int* number = std::get_if<int>(&*value)) {
            Reused s(db, Prepared(kPutInt),
                     "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, ?2, NULL);");
            sqlite3_bind_text(s.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(s.stmt, 2, *number);
            code = s.Step();
        } else {
            const std::string& text = std::get<std::string>(*value);
            Reused s(db, Prepared(kPutString),
                     "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, NULL, ?2);");
            sqlite3_bind_text(s.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s.stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            code = s.Step();
        }
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    if (code == SQLITE_OK) code = Exec(db, "COMMIT;");
    if (code == SQLITE_OK) {
        pending.clear();
        CommitToDurableStorage();
        if (failing) LogInfo(fmt::format("Preferences are saved to {} again", file.string()));
        failing = false;
        return true;
    }
    const std::string why = sqlite3_errmsg(db);
    if (sqlite3_get_autocommit(db) == 0) Exec(db, "ROLLBACK;");
    if (!failing)
        LogError(
            fmt::format("Preferences cannot be saved to {} now ({}); changes are kept in memory and saved at the "
                        "next chance",
                        file.string(), why));
    failing = true;
    return false;
}

}  // namespace platform
