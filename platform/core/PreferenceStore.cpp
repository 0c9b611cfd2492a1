/*
 * Holds preferences in a map of int-or-text values that lasts as long as the object. Writes and
 * deletions cannot be left pending, so they answer true, even for deleting an absent key.
 */
#include "platform/core/PreferenceStore.h"

namespace platform {

bool MemoryPreferenceStore::HasKey(const std::string& key) const { return values.count(key) != 0; }

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // get_if gives null when the key holds text, which leads to the default instead of an
    // exception.
    if (const int* value = std::get_if<int>(&it->second)) return *value;
    return defaultValue;
}

bool MemoryPreferenceStore::SetInt(const std::string& key, int value) {
    // Assignment also replaces a value of the other kind.
    values[key] = value;
    return true;
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
    return defaultValue;
}

bool MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    return true;
}

bool MemoryPreferenceStore::DeleteKey(const std::string& key) {
    values.erase(key);
    return true;
}

}  // namespace platform
