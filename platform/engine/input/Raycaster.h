#pragma once
// Finds the element a touch lands on: the frontmost active graphic that accepts touches and contains
// the point (rotation and scale included). Fade groups that let touches through hide their subtree;
// a scroll area's content is only touchable inside its viewport.
#include "platform/engine/Scene.h"
#include "platform/engine/Vec2.h"

namespace platform {

class Raycaster {
public:
    static Element* Raycast(const Scene& scene, Vec2 canvasPoint);
    // Within one tree only.
    static Element* RaycastTree(const Element& root, Vec2 canvasPoint);
};

}  // namespace platform
