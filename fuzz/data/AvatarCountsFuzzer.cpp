// Any stored counts text fills the 16 counts without a crash.
#include <cstdint>
#include <string>

#include "progress/profile/HeadInfoManger.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<int, progress::HeadInfoManger::kAvatarCount> counts{};
    progress::HeadInfoManger::ApplyCountsText(std::string(reinterpret_cast<const char*>(data), size), counts);
    (void)progress::HeadInfoManger::CountsText(counts);
    return 0;
}
