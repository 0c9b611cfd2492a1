#include "platform/engine/HeadlessDevice.h"

#include <system_error>

#include "platform/core/Log.h"
#include "platform/engine/AppVersion.h"

namespace platform {

HeadlessDevice::HeadlessDevice() {
    facts.appVersionName = AppVersionName();
    facts.operatingSystem = "Headless";
    facts.deviceModel = "None";
}

bool HeadlessDevice::CaptureScreenJpeg(const std::filesystem::path& file) {
    if (captureStandIn) return captureStandIn(file);
    LogWarning("No screen to capture in a headless run: " + file.string());
    return false;
}

bool HeadlessDevice::OpenUrl(std::string_view url) {
    openedUrls.emplace_back(url);
    return true;
}

}  // namespace platform

namespace platform {

bool HeadlessDevice::ShareImageByEmail(const std::filesystem::path& path, const std::vector<std::string>& recipients,
                                       std::string_view title, std::string_view text) {
    std::error_code error;
    // The error_code overload does not throw when the lookup fails; that case counts as a missing
    // file, so no mail is recorded.
    if (!std::filesystem::is_regular_file(path, error)) {
        LogWarning("No mail: the picture to attach is missing: " + path.string());
        return false;
    }
    sharedMails.push_back({path, recipients, std::string(title), std::string(text)});
    return true;
}

}  // namespace platform
