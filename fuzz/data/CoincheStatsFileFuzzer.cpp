/*
 * Runs the shared load, save and reload check on Coinche statistics.
 */
#include "fuzz/data/StatsFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzStatsFile(progress::StatsFileKind::Coinche, data, size);
}
