/*
 * Finds the interface's layer roots by tag, searching the current scene at each call, so no
 * pointer is kept across scenes.
 */
#include "shell/ui/SystemDefine.h"

#include "platform/engine/Engine.h"

namespace ui {

platform::Element* SystemDefine::canvas() { return platform::CurrentScene().FindWithTag("Canvas"); }
platform::Element* SystemDefine::gameCanvas() { return platform::CurrentScene().FindWithTag("GameCanvas"); }
platform::Element* SystemDefine::uiCanvas() { return platform::CurrentScene().FindWithTag("UICanvas"); }
platform::Element* SystemDefine::otherCanvas() { return canvas(); }

// BgCanvas and OtherCanvas give the same root. A value outside the enum gives null, which
// CreateModule treats as a failure.
platform::Element* SystemDefine::LayerRoot(CanvasType type) {
    switch (type) {
        case CanvasType::BgCanvas: return canvas();
        case CanvasType::GameCanvas: return gameCanvas();
        case CanvasType::UICanvas: return uiCanvas();
        case CanvasType::OtherCanvas: return otherCanvas();
    }
    return nullptr;
}

}  // namespace ui
