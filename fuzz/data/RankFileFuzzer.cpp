// Any rank file gives a level in 1..99, experience of at least 0 and a readable bar.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "progress/rank/PlayerRank.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::SetConsoleLogging(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Nothing is refused here: whatever the parser makes of the bytes goes to Apply, which has to
    // bring it into range.
    const auto read = shell::PositionalXmlFile::ParseText(text, progress::PlayerRank::Layout());
    progress::PlayerRank rank;
    progress::PlayerRank::Apply(read, rank, "You");
    // The level is checked before the bar is worked out from it, so an abort here points at Apply
    // and not at ExpBar.
    if (rank.lelvel < 1 || rank.lelvel > progress::PlayerRank::kMaxLevel || rank.nowExp < 0) std::abort();
    const auto bar = progress::PlayerRank::ExpBar(rank.lelvel, rank.nowExp);
    if (bar.span <= 0) std::abort();
    (void)bar.Text();
    return 0;
}
