#pragma once
// The interface tree of the running game: three layer roots spanning the reference canvas, drawn in
// order "Canvas" (background and other screens), "GameCanvas", "UICanvas" (dialogs above the game),
// and a root for scene-wide managers that is updated but never drawn or touched.
#include <memory>
#include <string_view>

#include "platform/engine/CanvasScaler.h"
#include "platform/engine/Element.h"

namespace platform {

class Scene {
public:
    Scene();
    ~Scene();

    Element& CanvasRoot() { return *canvas; }
    Element& GameCanvasRoot() { return *gameCanvas; }
    Element& UICanvasRoot() { return *uiCanvas; }
    Element& SystemRoot() { return *systems; }

    // The layer roots in drawing order (back to front).
    std::array<Element*, 3> Layers() const { return {canvas.get(), gameCanvas.get(), uiCanvas.get()}; }

    // The first element carrying the tag, roots first, then depth first.
    Element* FindWithTag(std::string_view tag) const;
    // "UICanvas/SettingsModule/CloseBtn#": the first segment names a root.
    Element* Find(std::string_view path) const;

    CanvasScaler& Screen() { return screen; }
    const CanvasScaler& Screen() const { return screen; }

    // Start and Update of every running component, managers first, then the layers back to front.
    void RunFrameUpdates(const GameClock& clock);
    // Destroys everything below the layer roots (scene change); the managers stay.
    void ClearLayers();

private:
    std::unique_ptr<Element> MakeRoot(const char* name);

    std::unique_ptr<Element> systems;
    std::unique_ptr<Element> canvas;
    std::unique_ptr<Element> gameCanvas;
    std::unique_ptr<Element> uiCanvas;
    CanvasScaler screen;
};

}  // namespace platform
