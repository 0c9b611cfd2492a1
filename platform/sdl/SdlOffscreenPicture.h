#pragma once
// Draws a draw list into a picture file without any window, with SDL's software renderer on a plain
// surface: headless runs can still show what their screens look like.
#include <filesystem>

#include "platform/engine/CanvasScaler.h"
#include "platform/engine/render/DrawList.h"

namespace platform {

// PNG, or JPEG for .jpg/.jpeg; false (and a log line) when it cannot.
bool SaveDrawListPicture(const DrawList& list, const CanvasScaler& screen, const std::filesystem::path& file);

}  // namespace platform
