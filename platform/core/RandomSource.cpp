/*
 * Expands one seed into four state words, steps them to produce 64-bit numbers, and maps those
 * onto integer and real ranges. Each draw advances the shared state, so the order and number of
 * calls decide every later result.
 */
#include "platform/core/RandomSource.h"

namespace platform {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

RandomSource::RandomSource(std::uint64_t seed) { Seed(seed); }

void RandomSource::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // SplitMix64 advances x on each call, so the four words differ even for seed 0; an all-zero
    // state would yield zeros forever.
    for (auto& word : state) word = SplitMix64(x);
}

std::uint64_t RandomSource::NextU64() {
    const std::uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
    // Taken before state[1] is changed below; reordering these steps would change the sequence for
    // every seed.
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 45);
    return result;
}

std::uint64_t RandomSource::Below(std::uint64_t bound) {
    // Rejection keeps every value equally likely; the threshold is 2^64 mod bound.
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t r = NextU64();
        // For bound 6 the threshold is 4: draws 0 to 3 are retried, leaving a count divisible by
        // 6.
        if (r >= threshold) return r % bound;
    }
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the distance between two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

int RandomSource::RangeInclusive(int low, int high) {
    if (high < low) return low;
    // For 1 to 6 the span is 6, and Below's 0 to 5 becomes 1 to 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(Below(span)));
}

// The top 53 bits fit a double exactly, so the largest result stays just under 1.
double RandomSource::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

float RandomSource::Range(float low, float high) {
    // Written as a negation so that a NaN bound also returns low.
    if (!(high > low)) return low;
    const float value = low + static_cast<float>(NextDouble()) * (high - low);
    return value < high ? value : low;  // rounding may land on high; keep the range half-open
}

}  // namespace platform
