#pragma once
// The game's own seeded random source: xoshiro256** seeded through splitmix64, with our own mapping to
// ranges, so one seed gives the same deals and the same computer choices with every standard library.
#include <array>
#include <cstdint>

namespace platform {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0x5eed5eedULL);

    void Seed(std::uint64_t seed);
    std::uint64_t NextU64();

    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform integer in [low, high], both included; returns low when high < low.
    int RangeInclusive(int low, int high);
    // Uniform real in [0, 1).
    double NextDouble();
    // Uniform real in [low, high).
    float Range(float low, float high);

private:
    std::uint64_t Below(std::uint64_t bound);  // uniform in [0, bound), bound > 0
    std::array<std::uint64_t, 4> state{};
};

}  // namespace platform
