#pragma once
// Counts heap allocations made through operator new, so a benchmark can report allocations per
// iteration beside its time. Linking this replaces the global operator new of the executable.
#include <cstdint>

namespace bench_support {

// Allocations since the program started (never reset: take differences).
std::uint64_t AllocationCount();

}  // namespace bench_support
