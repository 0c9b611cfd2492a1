#pragma once
// Whole-file reads and crash-safe replacement of small files (the game's XML files, logs of events).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Writes the contents to a temporary file beside the target, flushes it to disk, then renames it over
// the target and flushes the folder. A crash at any point leaves the old file or the new one, whole.
// Logs an error and answers false when the file cannot be written; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Test seam: runs after the temporary file is complete and before it replaces the target.
void SetAtomicWriteHookForTests(std::function<void()> hook);

}  // namespace platform
