#pragma once
// Fixture base: every test starts with a fresh app context (no singletons, in-memory preferences,
// seed fixed, a private data folder) and ends by throwing it away.
#include <gtest/gtest.h>

#include "platform/core/AppContext.h"

namespace testing_support {

class FreshApp : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace testing_support
