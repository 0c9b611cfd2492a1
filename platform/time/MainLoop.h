#pragma once
// The app's one frame loop, owned by the app context (a fresh context gives a fresh loop).
#include "platform/time/FrameLoop.h"

namespace platform {

FrameLoop& MainLoop();

}  // namespace platform
