#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    // Headless SDL and the build's resources, unless the caller chose otherwise.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("BELOTE_RESOURCES", BELOTE_RESOURCE_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Tests provoke many errors on purpose and check them through LogCapture, so the console stays
    // quiet unless BELOTE_TEST_LOG is set.
    if (!std::getenv("BELOTE_TEST_LOG")) platform::SetConsoleLogging(false);
    const int result = RUN_ALL_TESTS();
    platform::AppContext::Shutdown();
    return result;
}
