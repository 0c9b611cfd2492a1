/*
 * Resets the app context before and after each test's body.
 */
#include "tests/support/FreshApp.h"

namespace testing_support {

void FreshApp::SetUp() { platform::AppContext::Reset(); }
void FreshApp::TearDown() { platform::AppContext::Reset(); }

}  // namespace testing_support
