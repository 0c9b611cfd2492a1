#pragma once
// Version numbers of the first version started on this device and of the one started last, as
// major * 10000 + minor * 100 + patch of the app's version name.
#include <string_view>

namespace shell {

class VersionManager {
public:
    static int FirstLoginVersion();
    static void SetFirstLoginVersion(int version);
    static int CurrentLoginVersion();
    static void SetCurrentLoginVersion(int version);

    // First start: both become the running version.
    static void SetFirstLoginVersion();
    // Every later start: the running version is the current one; a device whose first start predates
    // the version keys gets 10000 as its first version.
    static void SetCurrentVersion();

    static int RunningVersion();
    // "2.0.15" gives 20015. Missing or unreadable parts count as 0 (logged).
    static int VersionNumber(std::string_view versionName);
};

}  // namespace shell
