#pragma once
// Preference store on a SQLite database in the data folder. Every set is its own committed transaction
// in WAL mode (the rollback journal in the browser) with full sync, so a crash keeps every value
// written before it; the sets of an open batch are one transaction, committed as the batch closes.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    // How long a database held by another program is waited for, at opening and at each change.
    static constexpr int kBusyMilliseconds = 3000;

    // Opens (or creates) the database. Never null:
    // - a file SQLite reports as corrupt or not a database, or whose table is not ours, is moved aside
    //   with its "-wal" and "-shm" to "<name>.corrupt-<n>" and a fresh database is made;
    // - a file that is read-only, held by another program past the wait, or unreachable is left
    //   alone: its values are copied when they can be read, and changes live in memory for this run.
    // Each case is logged once.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file,
                                                 int busyMilliseconds = kBusyMilliseconds);
    ~SqlitePreferenceStore() override;

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    bool SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool DeleteKey(const std::string& key) override;
    // Writes the changes that could not be stored yet (the database was busy or the disk full).
    bool Flush() override;
    void BeginBatch() override { ++openBatches; }
    bool EndBatch() override;

private:
    using Value = std::variant<int, std::string>;
    SqlitePreferenceStore(sqlite3* db, std::filesystem::path file) : db(db), file(std::move(file)) {}
    bool Change(const std::string& key, std::optional<Value> value);
    // The few statements the store runs, prepared once: a deal reads and writes several keys, and
    // compiling the SQL each time cost more than running it.
    enum Query { kHasKey, kGetInt, kGetString, kGetBoth, kDelete, kPutInt, kPutString, kQueryCount };
    sqlite3_stmt*& Prepared(Query query) const { return statements[query]; }
    // Whether the key already holds the value (pending or stored); nullopt: the key is absent.
    bool Holds(const std::string& key, const std::optional<Value>& value) const;

    sqlite3* db;
    std::filesystem::path file;
    mutable std::array<sqlite3_stmt*, kQueryCount> statements{};
    // Changes not stored yet, read before the database; nothing stands for a deleted key.
    std::map<std::string, std::optional<Value>> pending;
    bool failing = false;  // the last write failed and was logged; later failures stay quiet
    int openBatches = 0;   // changes wait in `pending` until the last one closes
};

}  // namespace platform
