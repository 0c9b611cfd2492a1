#pragma once
// What the game asks of the device besides drawing and sound: its language, version and hardware
// names, screen facts, a picture of the screen, opening a web page, a mail with a picture, quitting.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DeviceFacts {
    std::string systemLanguage = "en";  // lower-case language code of the first preferred locale
    std::string appVersionName;         // the project version, "0.1.0"
    std::string appIdentifier = "com.belote.coinche";
    std::string operatingSystem;  // "Linux", "Android"
    std::string deviceModel;
    int screenWidth = 1920;  // pixels
    int screenHeight = 1080;
    float screenDpi = 160;
};

class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    virtual const DeviceFacts& Facts() const = 0;
    // Saves the last drawn frame as a JPEG file; false (and a log line) when it cannot.
    virtual bool CaptureScreenJpeg(const std::filesystem::path& file) = 0;
    // Opens a web page in the browser; false when the system refuses.
    virtual bool OpenUrl(std::string_view url) = 0;
    // Hands a mail with the picture attached to the device's mail program, without waiting for it. No
    // mail when the picture file does not exist; false (and a log line) when no mail program starts.
    virtual bool ShareImageByEmail(const std::filesystem::path& path, const std::vector<std::string>& recipients,
                                   std::string_view title, std::string_view text) = 0;
    // Asks the app to end after the current frame.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
};

}  // namespace platform
