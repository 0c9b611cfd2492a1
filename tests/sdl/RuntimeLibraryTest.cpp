// Add-on libraries opened when first needed: a missing library or function is reported, not a crash.
#include <gtest/gtest.h>

#include "platform/sdl/RuntimeLibrary.h"

using platform::LogLevel;
using platform::RuntimeLibrary;

TEST(RuntimeLibrary, FindsWhatTheLibraryHasAndReportsWhatIsMissing) {
    const RuntimeLibrary missing("libbelote-no-such-library.so.0", "Nothing", LogLevel::Warning);
    EXPECT_FALSE(missing);
    Uint32(SDLCALL * ticks)() = nullptr;
    EXPECT_FALSE(missing.Find("SDL_GetTicks", ticks));
    EXPECT_EQ(ticks, nullptr);

    const RuntimeLibrary sdl("libSDL2-2.0.so.0", "No SDL", LogLevel::Warning);
    ASSERT_TRUE(sdl);
    EXPECT_TRUE(sdl.Find("SDL_GetTicks", ticks));
    ASSERT_NE(ticks, nullptr);
    EXPECT_EQ(ticks, &SDL_GetTicks);
    void(SDLCALL * absent)() = nullptr;
    EXPECT_FALSE(sdl.Find("SDL_NoSuchFunction", absent));
    EXPECT_EQ(absent, nullptr);
}
