#pragma once
// What the platform a test binary runs on can do. WebAssembly under node has neither fork() nor
// threads; the tests that need them are skipped there by name, and run everywhere else.
#include <gtest/gtest.h>

namespace test_support {

#ifdef __EMSCRIPTEN__
inline constexpr bool kCanFork = false;
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kCanFork = true;
inline constexpr bool kHasThreads = true;
#endif

}  // namespace test_support

#define BELOTE_SKIP_WITHOUT_FORK() \
    if (!test_support::kCanFork) GTEST_SKIP() << "this platform has no fork() to crash a child in"
#define BELOTE_SKIP_WITHOUT_THREADS() \
    if (!test_support::kHasThreads) GTEST_SKIP() << "this platform has no threads"
