#pragma once
// Where a completed save becomes durable. On the desktop a file is durable once flushed and renamed;
// in the browser the data folder lives in memory and lasts only once handed to the browser's storage.
#include <string_view>

namespace platform {

// Called after every completed save (a replaced file, a written preference): hands the data folder
// to the browser's storage there, and does nothing where files are already on disk.
void CommitToDurableStorage();

// The preference store's journal. WAL keeps readers and the writer apart on the desktop; in the
// browser its -wal and -shm files would be copied out as loose side files, so the rollback journal
// there, which is gone again once each write commits.
#ifdef __EMSCRIPTEN__
inline constexpr std::string_view kPreferenceJournalMode = "DELETE";
#else
inline constexpr std::string_view kPreferenceJournalMode = "WAL";
#endif

}  // namespace platform
