#pragma once
// The device of headless runs and tests: fixed facts (overridable), URLs remembered instead of opened,
// no screen to capture.
#include <string>
#include <vector>

#include "platform/engine/DeviceServices.h"

namespace platform {

class HeadlessDevice : public DeviceServices {
public:
    HeadlessDevice();

    const DeviceFacts& Facts() const override { return facts; }
    DeviceFacts& MutableFacts() { return facts; }
    bool CaptureScreenJpeg(const std::filesystem::path& file) override;
    bool OpenUrl(std::string_view url) override;
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }

    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

private:
    DeviceFacts facts;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
};

}  // namespace platform
