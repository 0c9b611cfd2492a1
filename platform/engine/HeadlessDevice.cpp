#include "platform/engine/HeadlessDevice.h"

#include "platform/core/Log.h"
#include "platform/engine/AppVersion.h"

namespace platform {

HeadlessDevice::HeadlessDevice() {
    facts.appVersionName = AppVersionName();
    facts.operatingSystem = "Headless";
    facts.deviceModel = "None";
}

bool HeadlessDevice::CaptureScreenJpeg(const std::filesystem::path& file) {
    LogWarning("No screen to capture in a headless run: " + file.string());
    return false;
}

bool HeadlessDevice::OpenUrl(std::string_view url) {
    openedUrls.emplace_back(url);
    return true;
}

}  // namespace platform
