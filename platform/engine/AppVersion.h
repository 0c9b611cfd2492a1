#pragma once
// The version name players see (the project version).
#include <string>

namespace platform {

std::string AppVersionName();

}  // namespace platform
