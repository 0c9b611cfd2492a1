#pragma once
// Draws nothing and counts the frames; the engine keeps the last frame's draw list for tests to ask
// what is on screen (HeadlessBackend::LastDrawList), so nothing is copied per frame.
#include "platform/engine/render/Renderer.h"

namespace platform {

class RecordingRenderer : public Renderer {
public:
    void Render(const DrawList&, const CanvasScaler&) override { ++frames; }
    int FramesRendered() const { return frames; }

private:
    int frames = 0;
};

}  // namespace platform
