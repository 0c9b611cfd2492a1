/*
 * Supplies SingletonMono with its search order, system root before layers, and the home for new
 * holders, read from the current scene at each call.
 */
#include "shell/ui/SingletonMono.h"

#include "platform/engine/Engine.h"

namespace ui {

std::vector<platform::Element*> SingletonSearchRoots() {
    platform::Scene& scene = platform::CurrentScene();
    std::vector<platform::Element*> roots{&scene.SystemRoot()};
    for (platform::Element* layer : scene.Layers()) roots.push_back(layer);
    return roots;
}

platform::Element* SingletonHome() { return &platform::CurrentScene().SystemRoot(); }

}  // namespace ui
