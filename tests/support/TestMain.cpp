#include <gtest/gtest.h>

#include "platform/core/Log.h"

// Tests provoke many errors on purpose; they check them through LogCapture, so the console stays
// quiet unless BELOTE_TEST_LOG is set.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("BELOTE_TEST_LOG")) platform::SetConsoleLogging(false);
    return RUN_ALL_TESTS();
}
