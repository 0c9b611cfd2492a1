#include "platform/sdl/LargeBuffers.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace platform {
namespace {

// Desktop Linux only: phones keep the C library's allocator (older Android has no aligned_alloc).
#if defined(__linux__) && !defined(__ANDROID__) && defined(MADV_HUGEPAGE)
constexpr std::size_t HugePage = std::size_t{2} << 20;

void* Allocate(std::size_t size) {
    if (size < LargeBufferSize) return std::malloc(size);
    if (size > SIZE_MAX - HugePage) return nullptr;
    const std::size_t whole = (size + HugePage - 1) / HugePage * HugePage;
    void* block = std::aligned_alloc(HugePage, whole);
    // Only advice: refused, or with no huge page free, the block is on ordinary pages.
    if (block) madvise(block, whole, MADV_HUGEPAGE);
    return block;
}

void* AllocateZeroed(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    const std::size_t total = count * size;
    if (total < LargeBufferSize) return std::calloc(count, size);
    void* block = Allocate(total);
    if (block) std::memset(block, 0, total);
    return block;
}

void* Resize(void* block, std::size_t size) {
    return std::realloc(block, size);
}

void Free(void* block) {
    std::free(block);
}
#endif

}  // namespace

void UseHugePagesForLargeBuffers() {
#if defined(__linux__) && !defined(__ANDROID__) && defined(MADV_HUGEPAGE)
    SDL_SetMemoryFunctions(Allocate, AllocateZeroed, Resize, Free);
#endif
}

}  // namespace platform
