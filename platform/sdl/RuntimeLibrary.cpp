/*
 * Logs one line when a library cannot be opened or lacks a function.
 */
#include "platform/sdl/RuntimeLibrary.h"

#include <fmt/format.h>

namespace platform {

// Keeps the pointers, not copies: both texts must outlive the object.
RuntimeLibrary::RuntimeLibrary(const char* file, std::string_view withoutIt, LogLevel level)
    : file(file), withoutIt(withoutIt), level(level), handle(SDL_LoadObject(file)) {
    if (!handle) Log(level, fmt::format("{}: {}", withoutIt, SDL_GetError()));
}

void RuntimeLibrary::ReportMissing(const char* name) const {
    Log(level, fmt::format("{}: {} has no {}", withoutIt, file, name));
}

}  // namespace platform
