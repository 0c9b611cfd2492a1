#pragma once
// The support mail of the text pages and the rating prompt: the finished screen is captured, and a
// mail to the support address (a setting) with that picture and the device's facts is handed to the
// device's mail program.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/DeviceServices.h"
#include "platform/time/Sequence.h"

namespace ui {

inline constexpr const char* kEmailScreenCaptureName = "EmailScreenCapture.jpg";
inline constexpr const char* kSupportMailSubject = "Support (Quarvel)";

// Ten empty lines for the player to write in, then the facts support needs, used literally.
std::string SupportMailBody(const platform::DeviceFacts& facts);

// Writes the screen as a JPEG of that name in the data folder, replacing an earlier one, and returns
// its full path. A capture that fails leaves no picture there, so a stale one is never sent.
std::filesystem::path ScreenCapture(const std::string& saveName);

// At the end of the current frame: capture, hand the mail over, then run finishAction (if any).
platform::Sequence ScreenCaptureAndSendEmail(std::function<void()> finishAction);

}  // namespace ui
