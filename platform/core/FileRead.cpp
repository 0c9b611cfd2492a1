/*
 * Opens a file, checks through the open descriptor that it is a regular one, then reads it into a
 * string no longer than a given limit. Each outcome comes back as a status with a short reason,
 * and logging is left to the wrapper that returns an optional. Size and kind are taken from the
 * descriptor, so they describe the file being read even if its path is replaced meanwhile.
 */
#include "platform/core/FileRead.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct FileDescriptor {
    // A negative value means nothing to close, as after a failed open; otherwise each early return
    // closes the descriptor.
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

FileReadResult Failure(FileReadStatus status, std::string problem) {
    FileReadResult result;
    result.status = status;
    result.problem = std::move(problem);
    return result;
}

}  // namespace

FileReadResult ReadFileBounded(const std::filesystem::path& file, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    FileDescriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (in.fd < 0) {
        // ENOTDIR means a parent in the path is itself a file, so nothing can exist there either.
        if (errno == ENOENT || errno == ENOTDIR) return Failure(FileReadStatus::Missing, "missing");
        return Failure(FileReadStatus::Failed, std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) return Failure(FileReadStatus::Failed, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Failure(FileReadStatus::NotRegular, "not a regular file");

    const auto expected = static_cast<std::size_t>(info.st_size);
    FileReadResult result;
    // One byte past the limit tells an oversized file from one that is exactly the limit.
    const std::size_t wanted = std::min(expected, maxBytes) + 1;
    // With a limit of 10, a 10-byte file asks for 11 and gets 10, while a 25-byte file fills all
    // 11 and is cut to 10 as TooLarge.
    result.text.resize(wanted);
    std::size_t got = 0;
    while (got < wanted) {
        // A read may return fewer bytes than asked, so the loop continues from got until the
        // buffer is full or the file ends.
        const ssize_t n = ::read(in.fd, result.text.data() + got, wanted - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failure(FileReadStatus::Failed, std::strerror(errno));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        result.text.resize(maxBytes);
        result.status = FileReadStatus::TooLarge;
        result.problem = fmt::format("larger than {} bytes", maxBytes);
        return result;
    }
    // A file that grew from 4 to 6 bytes fills the 5 asked for, and one that shrank ends early;
    // both mismatch here.
    if (got != expected) return Failure(FileReadStatus::Failed, fmt::format("read {} of {} bytes", got, expected));
    result.text.resize(got);
    result.status = FileReadStatus::Read;
    return result;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
    FileReadResult read = ReadFileBounded(file, maxBytes);
    if (read.Ok()) return std::move(read.text);
    if (read.status != FileReadStatus::Missing)
        LogError(fmt::format("Cannot read {}: {}; it is left alone", file.string(), read.problem));
    return std::nullopt;
}

}  // namespace platform
