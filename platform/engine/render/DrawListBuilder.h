#pragma once
// Walks the layers back to front and lists what they draw: active elements only, children above their
// parent in sibling order, fade-group alpha multiplied down, scroll areas clipping their content.
#include "platform/engine/Scene.h"
#include "platform/engine/render/DrawList.h"

namespace platform {

class DrawListBuilder {
public:
    static void Build(const Scene& scene, DrawList& out);
    // One tree, from a root whose parent placement is the canvas.
    static void BuildTree(const Element& root, DrawList& out);
};

}  // namespace platform
