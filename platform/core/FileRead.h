#pragma once
// Bounded reads of files that come from outside the game (the player's data folder, resources): only
// regular files, never more than a limit, and a read that stops early is an error, not the file.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

enum class FileReadStatus {
    Read,        // text holds the whole file
    Missing,     // no file there
    TooLarge,    // text holds the first maxBytes bytes only
    NotRegular,  // a folder, FIFO, device or socket; nothing was read
    Failed,      // open or read error, or the file changed size while read
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Missing;
    std::string text;
    std::string problem;  // why it is not Read, for log lines
    bool Ok() const { return status == FileReadStatus::Read; }
};

// The largest text the game reads whole; its own files and resources are far below this.
inline constexpr std::size_t kMaxReadBytes = 16 * 1024 * 1024;

// Reads at most maxBytes + 1 bytes of the file, without blocking on a FIFO. Logs nothing.
FileReadResult ReadFileBounded(const std::filesystem::path& file, std::size_t maxBytes);

// The whole file, or nothing when it is missing, not a regular file, larger than maxBytes or
// unreadable; everything but a missing file is logged.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes = kMaxReadBytes);

}  // namespace platform
