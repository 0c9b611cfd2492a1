#pragma once
// An SDL add-on library opened when it is first needed rather than at launch, and its functions found
// by name. What the game does without it is said once in the log, at the given level.
#include <SDL.h>

#include <string_view>

#include "platform/core/Log.h"

namespace platform {

class RuntimeLibrary {
public:
    // Opens the library for the rest of the run: what it made may be freed, or may run, at any time.
    RuntimeLibrary(const char* file, std::string_view withoutIt, LogLevel level);
    explicit operator bool() const { return handle != nullptr; }

    template <class Function>
    bool Find(const char* name, Function& out) const {
        out = reinterpret_cast<Function>(handle ? SDL_LoadFunction(handle, name) : nullptr);
        if (!out) ReportMissing(name);
        return out != nullptr;
    }

private:
    void ReportMissing(const char* name) const;

    const char* file;
    std::string_view withoutIt;
    LogLevel level;
    void* handle = nullptr;
};

}  // namespace platform
