#pragma once
// Fixed names and the layer roots of the interface.
#include <array>

#include "platform/engine/Element.h"
#include "shell/ui/CanvasType.h"

namespace ui {

struct SystemDefine {
    static constexpr const char* AssetPathConfiguration = "Configurations/AssetPathConfiguration";
    // Suffixes that mark the elements code asks for, tested in this order.
    static constexpr std::array<const char*, 2> Important_Widget_Token = {"#", "*"};
    // Reference height of the interface, in layout units.
    static constexpr float ScreenHight = 1080;

    // The layer roots, looked up by tag in the current scene.
    static platform::Element* canvas();
    static platform::Element* gameCanvas();
    static platform::Element* uiCanvas();
    static platform::Element* otherCanvas();
    static platform::Element* LayerRoot(CanvasType type);
};

}  // namespace ui
