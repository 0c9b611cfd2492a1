#pragma once
// Keeps the last frame's draw list instead of drawing it, so tests can ask what is on screen.
#include "platform/engine/render/Renderer.h"

namespace platform {

class RecordingRenderer : public Renderer {
public:
    void Render(const DrawList& list, const CanvasScaler&) override {
        last = list;
        ++frames;
    }
    const DrawList& Last() const { return last; }
    int FramesRendered() const { return frames; }

private:
    DrawList last;
    int frames = 0;
};

}  // namespace platform
