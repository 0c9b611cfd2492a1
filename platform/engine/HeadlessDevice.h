#pragma once
// The device of headless runs and tests: fixed facts (overridable), URLs and mails remembered instead
// of opened, no screen to capture unless a test stands in for it.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/DeviceServices.h"

namespace platform {

struct MailRequest {
    std::filesystem::path attachment;
    std::vector<std::string> recipients;
    std::string title;
    std::string text;
};

class HeadlessDevice : public DeviceServices {
public:
    HeadlessDevice();

    const DeviceFacts& Facts() const override { return facts; }
    DeviceFacts& MutableFacts() { return facts; }
    bool CaptureScreenJpeg(const std::filesystem::path& file) override;
    bool OpenUrl(std::string_view url) override;
    bool ShareImageByEmail(const std::filesystem::path& path, const std::vector<std::string>& recipients,
                           std::string_view title, std::string_view text) override;
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }

    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }
    const std::vector<MailRequest>& SharedMails() const { return sharedMails; }
    // What a capture writes instead of a screen (tests); without it nothing is captured.
    void SetCaptureStandIn(std::function<bool(const std::filesystem::path&)> write) {
        captureStandIn = std::move(write);
    }

private:
    DeviceFacts facts;
    std::vector<std::string> openedUrls;
    std::vector<MailRequest> sharedMails;
    std::function<bool(const std::filesystem::path&)> captureStandIn;
    bool quitRequested = false;
};

}  // namespace platform
