/*
 * Builds the support mail and hands it to the device. ScreenCaptureAndSendEmail is a sequence that
 * waits for the end of the frame, collects the device facts, has ScreenCapture write the picture,
 * and then shares both with the recipients.
 */
#include "shell/ui/SupportMail.h"

#include <system_error>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/time/SequenceWaits.h"
#include "shell/ui/ExternalLinks.h"

namespace ui {

std::string SupportMailBody(const platform::DeviceFacts& facts) {
    std::string body(10, '\n');
    body += "Please don't delete the important info below!\n";
    body += "Android Version:" + facts.operatingSystem + "\n";
    body += "Model:" + facts.deviceModel + "\n";
    body += "App Version:" + facts.appVersionName + "\n";
    return body;
}

std::filesystem::path ScreenCapture(const std::string& saveName) {
    const std::filesystem::path path = platform::DataFolder() / saveName;
    if (!platform::Device().CaptureScreenJpeg(path)) {
        // The error_code form of remove does not throw, so a file that was never written is no
        // problem here. The path is returned even after a failure, and the mail still goes ahead.
        std::error_code error;
        std::filesystem::remove(path, error);
        platform::LogWarning("The screen capture for the support mail failed: " + path.string());
    }
    return path;
}

platform::Sequence ScreenCaptureAndSendEmail(std::function<void()> finishAction) {
    co_await platform::EndOfFrame();
    platform::DeviceServices& device = platform::Device();
    const std::string body = SupportMailBody(device.Facts());
    const std::filesystem::path picture = ScreenCapture(kEmailScreenCaptureName);
    std::vector<std::string> recipients;
    // With no address set, the recipient list stays empty and the mail is still handed over.
    if (const std::string& address = ExternalLinks::GetInstance().supportEmail; !address.empty())
        recipients.push_back(address);
    device.ShareImageByEmail(picture, recipients, kSupportMailSubject, body);
    if (finishAction) finishAction();
}

}  // namespace ui
