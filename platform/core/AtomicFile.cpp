#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <random>

#include "platform/core/DurableStorage.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// "<name>.tmp-<pid>-<unique>": the pid tells at the next start whether its writer is still alive.
constexpr std::string_view kTempMarker = ".tmp-";

std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}

// A write may take fewer bytes than asked: if 6 of 10 go out, the next round sends the remaining
// 4. An interrupted call is simply repeated, and empty contents succeed without a write.
bool WriteAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the working directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The open batches of this thread and the folders they will flush.
struct Batches {
    // Counts nested batches; the set below folds repeats, so ten files replaced in one folder cost
    // one folder sync.
    int open = 0;
    std::set<std::filesystem::path> folders;
};

Batches& ThisThreadsBatches() {
    thread_local Batches batches;
    return batches;
}

void FlushFolderOf(const std::filesystem::path& file) {
    Batches& batches = ThisThreadsBatches();
    if (batches.open > 0) {
        batches.folders.insert(file.parent_path());
        return;
    }
    SyncFolder(file.parent_path());
    CommitToDurableStorage();
}

// Odd, so repeated adding modulo 2^64 passes through every 64-bit value before one comes again.
constexpr std::uint64_t kNameStep = 0x9E3779B97F4A7C15ull;

std::atomic<std::uint64_t>& NameCounter() {
    static std::atomic<std::uint64_t> counter{(std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}()};
    return counter;
}

std::uint64_t UniqueNumber() {
    // Answers the value before the step, and the atomic add gives threads different numbers.
    return NameCounter().fetch_add(kNameStep);
}

std::filesystem::path TemporaryName(const std::filesystem::path& file, std::uint64_t number) {
    std::filesystem::path temp = file;
    // Appended to the full name, so the file stays in the target's folder and the rename needs no
    // copy: pid 42 and number 255 turn "save.xml" into "save.xml.tmp-42-00000000000000ff".
    temp += fmt::format("{}{}-{:016x}", kTempMarker, ::getpid(), number);
    return temp;
}

// Creates a temporary file nobody else has: a name already taken, even by a planted link, is
// skipped, never opened.
int CreateTemporary(const std::filesystem::path& file, std::filesystem::path& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = TemporaryName(file, UniqueNumber());
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a taken name earns another try; other errors go back at once with errno intact for
        // the caller's message.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The writer's pid of one of our temporary names, or 0 for any other name.
pid_t TemporaryWriter(const std::string& name) {
    // The last marker counts, as the target's own name may contain one.
    // "save.xml.tmp-42-00000000000000ff" gives 42, while "save.xml.tmp-42-ff" gives 0 because the
    // tail must have exactly 16 lowercase hex digits.
    const std::size_t marker = name.rfind(kTempMarker);
    if (marker == std::string::npos || marker == 0) return 0;
    const char* begin = name.data() + marker + kTempMarker.size();
    const char* end = name.data() + name.size();
    long pid = 0;
    const auto [dash, error] = std::from_chars(begin, end, pid);
    if (error != std::errc() || dash == begin || dash == end || *dash != '-' || pid <= 0) return 0;
    const std::string_view rest(dash + 1, static_cast<std::size_t>(end - dash - 1));
    if (rest.size() != 16 || rest.find_first_not_of("0123456789abcdef") != std::string_view::npos) return 0;
    return static_cast<pid_t>(pid);
}

// A process of the writer's number is running: another copy of the game may be about to rename its
// file, and then it holds the file's lock. Numbers come round again (a thread of any program may hold a
// dead writer's), so an unlocked file is left over. A planted link is never opened, and stays.
bool StillBeingWritten(const std::filesystem::path& temp) {
    const int fd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return true;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::path temp;
    const int fd = CreateTemporary(file, temp);
    if (fd < 0) {
        LogError(fmt::format("Cannot write {}: {}; the old file is kept", file.string(), std::strerror(errno)));
        return false;
    }
    // Held until the file has replaced the target: the next start of another copy of the game sees it
    // is being written, whatever became of the number in its name.
    ::flock(fd, LOCK_EX);
    const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    if (!written) {
        LogError(fmt::format("Cannot write {}: {}; the old file is kept", file.string(), std::strerror(savedErrno)));
        ::unlink(temp.c_str());
        ::close(fd);
        return false;
    }
    if (Hook()) Hook()();
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        LogError(fmt::format("Cannot replace {}: {}; the old file is kept", file.string(), std::strerror(errno)));
        ::unlink(temp.c_str());
        ::close(fd);
        return false;
    }
    ::close(fd);
    FlushFolderOf(file);
    return true;
}

DurableWriteBatch::DurableWriteBatch() {
    ++ThisThreadsBatches().open;
}

DurableWriteBatch::~DurableWriteBatch() {
    Batches& batches = ThisThreadsBatches();
    // Closing an inner batch lowers the count from 2 to 1 and leaves the folders waiting; a batch
    // that replaced nothing skips the commit as well.
    if (--batches.open > 0 || batches.folders.empty()) return;
    for (const std::filesystem::path& folder : batches.folders) SyncFolder(folder);
    batches.folders.clear();
    CommitToDurableStorage();
}

std::size_t FoldersAwaitingFlushForTests() {
    return ThisThreadsBatches().folders.size();
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const pid_t writer = TemporaryWriter(entry.path().filename().string());
        if (writer == 0) continue;
        if (writer != ::getpid() && (::kill(writer, 0) == 0 || errno == EPERM) && StillBeingWritten(entry.path()))
            continue;
        std::error_code removeError;
        const auto kind = entry.symlink_status(removeError).type();
        if (kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::symlink) continue;
        // unlink removes a planted link itself, never what it points at.
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    if (removed > 0)
        LogInfo(fmt::format("Removed {} temporary file{} left by an interrupted save in {}", removed,
                            removed == 1 ? "" : "s", folder.string()));
    return removed;
}

void SetAtomicWriteHookForTests(std::function<void()> hook) {
    Hook() = std::move(hook);
}

std::vector<std::filesystem::path> NextTemporaryNamesForTests(const std::filesystem::path& file, int count) {
    std::vector<std::filesystem::path> names;
    // Reads the counter without advancing it, so the names hold only until a write takes the next
    // number.
    const std::uint64_t next = NameCounter().load();
    for (int i = 0; i < count; ++i)
        names.push_back(TemporaryName(file, next + kNameStep * static_cast<std::uint64_t>(i)));
    return names;
}

}  // namespace platform
