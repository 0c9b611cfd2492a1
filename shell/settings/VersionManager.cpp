/*
 * Keeps the first and the last started version as single numbers, each in a memory cache and in
 * the preferences. The setters write both places; the getters take the cache first, then the
 * stored key, then the running version. Start-up code calls either the SetFirstLoginVersion
 * without arguments or SetCurrentVersion, depending on whether this is the first start.
 */
#include "shell/settings/VersionManager.h"

#include <string>

#include <fmt/format.h>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/settings/DeviceInfo.h"
#include "shell/settings/GameData.h"
#include "shell/settings/NumberText.h"

namespace shell {
namespace {

struct VersionCache {
    // -1 means not set in this run; version numbers computed here are never negative.
    int _firstLoginVersion = -1;
    int _curVersion = -1;
};

VersionCache& Cache() { return platform::Singleton<VersionCache>::GetInstance(); }

// Neither a stored value nor the running version is put into the cache here, so without a setter
// call each read asks the preferences again.
int CachedOrStored(int cached, const std::string& key) {
    if (cached != -1) return cached;
    if (platform::Preferences().HasKey(key)) return platform::Preferences().GetInt(key);
    return VersionManager::RunningVersion();
}

}  // namespace

int VersionManager::FirstLoginVersion() {
    return CachedOrStored(Cache()._firstLoginVersion, GameData::firstLoginVersionKey);
}

void VersionManager::SetFirstLoginVersion(int version) {
    Cache()._firstLoginVersion = version;
    platform::Preferences().SetInt(GameData::firstLoginVersionKey, version);
}

int VersionManager::CurrentLoginVersion() { return CachedOrStored(Cache()._curVersion, GameData::curVersionLoginKey); }

void VersionManager::SetCurrentLoginVersion(int version) {
    Cache()._curVersion = version;
    platform::Preferences().SetInt(GameData::curVersionLoginKey, version);
}

void VersionManager::SetFirstLoginVersion() {
    SetFirstLoginVersion(RunningVersion());
    SetCurrentLoginVersion(RunningVersion());
}

void VersionManager::SetCurrentVersion() {
    SetCurrentLoginVersion(RunningVersion());
    // 10000 is the number of version 1.0.0. The key check keeps a first version that is already
    // recorded.
    if (!platform::Preferences().HasKey(GameData::firstLoginVersionKey)) SetFirstLoginVersion(10000);
}

int VersionManager::RunningVersion() { return VersionNumber(DeviceInfo::VersionName()); }

int VersionManager::VersionNumber(std::string_view versionName) {
    int parts[3] = {0, 0, 0};
    bool readable = true;
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // After the last piece start lies one past the end, so "2.0" fails here on the third pass,
        // is logged and gives 20000.
        if (start > versionName.size()) {
            readable = false;
            break;
        }
        const std::size_t dot = versionName.find('.', start);
        const std::string_view piece =
            versionName.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        const auto value = ParseIntText(piece);
        // The upper bound also keeps the sum within int: 9999 * 10000 is 99990000.
        if (value && *value >= 0 && *value < 10000)
            parts[i] = *value;
        else
            readable = false;
        start = dot == std::string_view::npos ? versionName.size() + 1 : dot + 1;
    }
    if (!readable) platform::LogError(fmt::format("Version name \"{}\" is not major.minor.patch", versionName));
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

}  // namespace shell
