#pragma once
// The deal result the analytics report (decided by the rules, awarded by the rank manager).
#include "platform/core/TurnMatchResult.h"

namespace services {

using platform::TurnMatchResult;

}  // namespace services
