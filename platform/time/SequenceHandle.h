#pragma once
// Names one started sequence. Ids are never reused, so a handle to a finished or stopped sequence
// stays harmless: it is simply no longer running.
#include <cstdint>

namespace platform {

class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::uint64_t id) : id(id) {}

    std::uint64_t Id() const { return id; }
    bool IsRunning() const;
    void Stop() const;

    friend bool operator==(SequenceHandle, SequenceHandle) = default;

private:
    std::uint64_t id = 0;
};

}  // namespace platform
