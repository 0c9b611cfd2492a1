#pragma once
// Preference store on a SQLite database in the data folder. Every set is its own committed transaction
// in WAL mode (the rollback journal in the browser) with full sync, so a crash keeps every value
// written before it.
#include <filesystem>
#include <memory>

#include "platform/core/PreferenceStore.h"

struct sqlite3;

namespace platform {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens (or creates) the database. A file that cannot be opened as our database is moved aside to
    // "<name>.corrupt-<n>", an error is logged and a fresh database is made. Answers null only when no
    // database can be made at all (the caller then keeps an in-memory store).
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file);
    ~SqlitePreferenceStore() override;

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;

private:
    explicit SqlitePreferenceStore(sqlite3* db) : db(db) {}
    sqlite3* db;
};

}  // namespace platform
