#pragma once
// Fixture for tests that read the art this build made: a fresh app whose resources are the build's own,
// also when the test runs without $BELOTE_RESOURCES (the build folder is compiled in).
#include <cstdlib>

#include "platform/core/AppContext.h"
#include "tests/support/FreshApp.h"

namespace themes_testing {

class BuiltArt : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        const char* env = std::getenv("BELOTE_RESOURCES");
        if (!env || !*env) platform::AppContext::Current().SetResourceRoot(BELOTE_TEST_RESOURCES);
    }
};

}  // namespace themes_testing
