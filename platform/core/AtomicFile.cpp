#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/DurableStorage.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}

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
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::path temp = file;
    temp += fmt::format(".tmp-{}", ::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogError(fmt::format("Cannot write {}: {}", file.string(), std::strerror(errno)));
        return false;
    }
    const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        LogError(fmt::format("Cannot write {}: {}", file.string(), std::strerror(savedErrno)));
        ::unlink(temp.c_str());
        return false;
    }
    if (Hook()) Hook()();
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        LogError(fmt::format("Cannot replace {}: {}", file.string(), std::strerror(errno)));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    CommitToDurableStorage();
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

void SetAtomicWriteHookForTests(std::function<void()> hook) { Hook() = std::move(hook); }

}  // namespace platform
