#pragma once
// Saves that failed (a full or read-only disk) and are tried again: the values stay in memory, the
// old file stays on disk, and the next chance (at the latest when the game quits) writes them.
#include <functional>
#include <map>
#include <string>

namespace platform {

class PendingSaves {
public:
    static PendingSaves& GetInstance();

    // Notes the outcome of a save named by its file: a failure keeps the save for later, a success
    // forgets any earlier failure.
    static void Record(const std::string& name, bool saved, std::function<bool()> save);
    static bool Has(const std::string& name);
    static std::size_t Count();
    // Tries every waiting save once; answers true when none is left waiting.
    static bool SaveAll();

private:
    std::map<std::string, std::function<bool()>> waiting;
};

}  // namespace platform
