#pragma once
// Crash-safe replacement of small files (the game's XML files, logs of events).
#include <filesystem>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/core/FileRead.h"

namespace platform {

// Writes the contents to a temporary file of its own beside the target (a fresh name, created
// exclusively and never through a link), flushes it to disk, then renames it over the target and
// flushes the folder. A crash at any point leaves the old file or the new one, whole.
// Logs one error and answers false when the file cannot be written; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// While a batch is open on this thread, the folders of the files replaced are flushed once as the
// outermost batch closes instead of after every file (a first start makes several files at once).
// Each file's own contents are still on disk before it replaces the old one.
class DurableWriteBatch {
public:
    DurableWriteBatch();
    ~DurableWriteBatch();
    DurableWriteBatch(const DurableWriteBatch&) = delete;
    DurableWriteBatch& operator=(const DurableWriteBatch&) = delete;
};

// Removes the temporary files that saves killed in the middle left in the folder; those of a game
// still running are kept. Answers how many were removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

// Test seam: runs after the temporary file is complete and before it replaces the target.
void SetAtomicWriteHookForTests(std::function<void()> hook);
// Test seam: the temporary names this process picks from now on, so a test can plant links there.
std::vector<std::filesystem::path> NextTemporaryNamesForTests(const std::filesystem::path& file, int count);
// Test seam: the folders an open batch has still to flush on this thread.
std::size_t FoldersAwaitingFlushForTests();

}  // namespace platform
