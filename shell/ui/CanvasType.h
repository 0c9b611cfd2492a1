#pragma once

namespace ui {

// The layer a module is placed on. OtherCanvas shares the "Canvas" root with BgCanvas.
enum class CanvasType { BgCanvas = 0, GameCanvas = 1, UICanvas = 2, OtherCanvas = 3 };

}  // namespace ui
