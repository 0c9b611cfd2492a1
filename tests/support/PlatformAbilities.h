#pragma once
// What the platform a test binary runs on can do. WebAssembly under node has no fork(), no threads
// and no true named pipes; the tests that need them are skipped there by name, and run everywhere else.
#include <gtest/gtest.h>

namespace test_support {

#ifdef __EMSCRIPTEN__
inline constexpr bool kCanFork = false;
inline constexpr bool kHasThreads = false;
inline constexpr bool kHasFifos = false;  // its file system shows a named pipe as a regular file
inline constexpr bool kHasSdlVideo = false;  // SDL's web video needs a browser's canvas
#else
inline constexpr bool kCanFork = true;
inline constexpr bool kHasThreads = true;
inline constexpr bool kHasFifos = true;
inline constexpr bool kHasSdlVideo = true;
#endif

}  // namespace test_support

#define BELOTE_SKIP_WITHOUT_FORK() \
    if (!test_support::kCanFork) GTEST_SKIP() << "this platform has no fork() to crash a child in"
#define BELOTE_SKIP_WITHOUT_THREADS() \
    if (!test_support::kHasThreads) GTEST_SKIP() << "this platform has no threads"
#define BELOTE_SKIP_WITHOUT_FIFOS() \
    if (!test_support::kHasFifos) GTEST_SKIP() << "this platform has no named pipes to put in a file's place"
#define BELOTE_SKIP_WITHOUT_SDL_VIDEO() \
    if (!test_support::kHasSdlVideo) GTEST_SKIP() << "SDL's video here needs a browser (the browser check drives it)"
