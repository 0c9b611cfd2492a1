// SDL's allocations through the game's allocator: large blocks start on a huge-page boundary, and
// every block still behaves as the C library's own, whoever made it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/sdl/LargeBuffers.h"

using namespace platform;

namespace {

constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;

bool OnHugePageBoundary(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block) % HugePage == 0;
}

TEST(LargeBuffers, BlocksBehaveAsHeapBlocksOnEitherSideOfTheSwitch) {
    // Made by SDL before the switch, freed after it.
    SDL_Surface* before = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(before, nullptr);
    void* small = SDL_malloc(100);
    UseHugePagesForLargeBuffers();
    SDL_FreeSurface(before);
    SDL_free(small);

#if defined(__linux__)
    void* large = SDL_malloc(LargeBufferSize);
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(OnHugePageBoundary(large));
    SDL_free(large);
#endif

    // A cleared block is cleared, whichever way it is made.
    for (std::size_t size : {std::size_t{64}, LargeBufferSize - 1, LargeBufferSize, 3 * LargeBufferSize + 5}) {
        auto* zeroed = static_cast<unsigned char*>(SDL_calloc(size, 1));
        ASSERT_NE(zeroed, nullptr) << size;
        EXPECT_EQ(std::vector<unsigned char>(zeroed, zeroed + size), std::vector<unsigned char>(size, 0)) << size;
        SDL_free(zeroed);
    }
    // A count and size whose product does not fit are refused, not wrapped into a small block.
    EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr);
    EXPECT_EQ(SDL_malloc(SIZE_MAX - 16), nullptr);

    // Resizing keeps the contents, from small to large and back.
    auto* grown = static_cast<unsigned char*>(SDL_malloc(1000));
    ASSERT_NE(grown, nullptr);
    std::memset(grown, 0x5a, 1000);
    grown = static_cast<unsigned char*>(SDL_realloc(grown, 4 * LargeBufferSize));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown[999], 0x5a);
    grown[4 * LargeBufferSize - 1] = 1;
    grown = static_cast<unsigned char*>(SDL_realloc(grown, 10));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown[9], 0x5a);
    SDL_free(grown);

    // A window-sized surface made after the switch is a working surface.
    SDL_Surface* after = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(static_cast<const Uint32*>(after->pixels)[1280 * 720 - 1], 0u);
    ASSERT_EQ(SDL_FillRect(after, nullptr, 0xff102030), 0);
    EXPECT_EQ(static_cast<const Uint32*>(after->pixels)[1280 * 720 - 1], 0xff102030u);
    SDL_FreeSurface(after);
}

}  // namespace
