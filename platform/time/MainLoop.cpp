/*
 * Keeps the frame loop inside a singleton holder, so callers of MainLoop share one instance.
 */
#include "platform/time/MainLoop.h"

#include "platform/core/Singleton.h"

namespace platform {
namespace {

struct MainLoopHolder : Singleton<MainLoopHolder> {
    FrameLoop loop;
};

}  // namespace

FrameLoop& MainLoop() { return MainLoopHolder::GetInstance().loop; }

}  // namespace platform
