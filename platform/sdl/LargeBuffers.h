#pragma once
// SDL's large pixel buffers on huge pages. A full-window buffer (the window's frame, the cloth decoded,
// its texture) is 3.6 MB at 1280 x 720: on ordinary pages its first fill takes some nine hundred page
// faults, 1.3 ms, each time one is made. Asked for on 2 MB pages where the system gives them on request,
// the same fill takes about 0.1 ms, so the first frame is not spent waiting for fresh memory.

#include <cstddef>

namespace platform {

// From this size on a block is placed on huge pages, rounded up to whole ones; below it the rounding
// would take more memory than the block holds.
inline constexpr std::size_t LargeBufferSize = std::size_t{1} << 20;

// Routes SDL's allocations through the game's allocator; call it before anything else of SDL. Blocks
// stay ordinary heap blocks (freed and resized by the C library), so those SDL made before are freed
// as usual. Nothing changes where the system has no huge pages to give.
void UseHugePagesForLargeBuffers();

}  // namespace platform
