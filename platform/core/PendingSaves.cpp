/*
 * Keeps the failed saves by name in one shared map and runs them again on request. A save's
 * callback has to call Record itself with its new outcome, since SaveAll ignores what the callback
 * returns and judges success by whether the map is empty afterwards.
 */
#include "platform/core/PendingSaves.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace platform {

PendingSaves& PendingSaves::GetInstance() {
    return Singleton<PendingSaves>::GetInstance();
}

void PendingSaves::Record(const std::string& name, bool saved, std::function<bool()> save) {
    auto& waiting = GetInstance().waiting;
    if (saved) {
        if (waiting.erase(name) > 0) LogInfo(fmt::format("{} saved after an earlier failure", name));
    } else {
        // A later failure under the same name replaces the earlier callback, so only the latest is
        // retried.
        waiting[name] = std::move(save);
    }
}

bool PendingSaves::Has(const std::string& name) {
    return GetInstance().waiting.count(name) > 0;
}

std::size_t PendingSaves::Count() {
    return GetInstance().waiting.size();
}

bool PendingSaves::SaveAll() {
    // A save records its own outcome, which may change the list: work on a copy.
    const auto waiting = GetInstance().waiting;
    for (const auto& [name, save] : waiting) save();
    if (Count() > 0) LogError(fmt::format("{} file(s) could not be saved; their old versions are kept", Count()));
    return Count() == 0;
}

}  // namespace platform
