#include "platform/sdl/SdlDevice.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/engine/AppVersion.h"
#include "platform/sdl/DesktopMail.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform {

// The renderer is borrowed and may be null; only screen capture uses it.
SdlDevice::SdlDevice(SdlRenderer* renderer_) : renderer(renderer_) {
    facts.systemLanguage = PreferredLanguage();
    facts.appVersionName = AppVersionName();
    facts.operatingSystem = SDL_GetPlatform();
    utsname machine{};
    if (uname(&machine) == 0) {
        facts.operatingSystem += std::string(" ") + machine.release;
        facts.deviceModel = machine.machine;
    } else {
        facts.deviceModel = "Unknown";
    }
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        facts.screenWidth = mode.w;
        facts.screenHeight = mode.h;
    }
    float dpi = 0;
    // The density is the diagonal one of the first display; a reported zero is ignored, so the
    // default stays.
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) facts.screenDpi = dpi;
}

std::string SdlDevice::PreferredLanguage() {
    std::string language = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The text is copied before the single SDL_free, which releases the whole locale list with
        // its strings.
        if (locales[0].language && *locales[0].language) language = locales[0].language;
        SDL_free(locales);
    }
    // Taking each character as unsigned char matters: tolower is undefined for negative values.
    std::transform(language.begin(), language.end(), language.begin(), [](unsigned char c) { return std::tolower(c); });
    return language;
}

bool SdlDevice::CaptureScreenJpeg(const std::filesystem::path& file) {
    if (!renderer) {
        LogWarning("No screen to capture: " + file.string());
        return false;
    }
    return renderer->SaveScreen(file, true);
}

bool SdlDevice::OpenUrl(std::string_view url) {
    // A string_view need not end in a null, which SDL's C call requires.
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        LogError(fmt::format("Cannot open {}: {}", text, SDL_GetError()));
        return false;
    }
    return true;
}

bool SdlDevice::ShareImageByEmail(const std::filesystem::path& path, const std::vector<std::string>& recipients,
                                  std::string_view title, std::string_view text) {
    std::error_code error;
    // With the error_code form an unreadable path counts as missing instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        LogWarning("No mail: the picture to attach is missing: " + path.string());
        return false;
    }
    return StartDesktopMail(std::filesystem::absolute(path, error), recipients, title, text);
}

}  // namespace platform
