#pragma once
// Device facts and services from SDL: preferred locale, platform and machine names, display size and
// density, browser opening, screen capture through the renderer, the desktop's mail program, quitting.
#include "platform/engine/DeviceServices.h"

namespace platform {

class SdlRenderer;

class SdlDevice : public DeviceServices {
public:
    explicit SdlDevice(SdlRenderer* renderer);

    const DeviceFacts& Facts() const override { return facts; }
    bool CaptureScreenJpeg(const std::filesystem::path& file) override;
    bool OpenUrl(std::string_view url) override;
    bool ShareImageByEmail(const std::filesystem::path& path, const std::vector<std::string>& recipients,
                           std::string_view title, std::string_view text) override;
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }

    // The language code of SDL's first preferred locale ("fr" from "fr_FR"), "en" when unknown.
    static std::string PreferredLanguage();

private:
    SdlRenderer* renderer;
    DeviceFacts facts;
    bool quitRequested = false;
};

}  // namespace platform
