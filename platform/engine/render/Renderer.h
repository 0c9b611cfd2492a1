#pragma once
// What a backend does with a frame's draw list.
#include "platform/engine/CanvasScaler.h"
#include "platform/engine/render/DrawList.h"

namespace platform {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const DrawList& list, const CanvasScaler& screen) = 0;
};

}  // namespace platform
