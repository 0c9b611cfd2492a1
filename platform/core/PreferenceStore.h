#pragma once
// The small key-value store for flags, counters and short lists. A key holds either an int or a text;
// reading it as the other kind answers the default, as the game's stored keys never change kind.
// A change answers whether it is stored for good; one that is not stays readable for this run.
#include <map>
#include <string>
#include <variant>

namespace platform {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual bool SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    virtual bool DeleteKey(const std::string& key) = 0;
    // Stores for good whatever earlier changes could not; true when nothing is left waiting.
    virtual bool Flush() { return true; }
    // Changes made while a batch is open are read back at once and stored for good together when the
    // outermost batch closes: one durable write for a screen's several defaults instead of one each.
    virtual void BeginBatch() {}
    virtual bool EndBatch() { return true; }
};

// A batch open for the scope it lives in.
class PreferenceBatch {
public:
    explicit PreferenceBatch(PreferenceStore& store) : store(store) { store.BeginBatch(); }
    ~PreferenceBatch() { store.EndBatch(); }
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;

private:
    PreferenceStore& store;
};

// In-memory store: the default until the app opens its database, and the one tests use.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    bool SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool DeleteKey(const std::string& key) override;

private:
    std::map<std::string, std::variant<int, std::string>> values;
};

}  // namespace platform
