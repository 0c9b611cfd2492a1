#pragma once
// What the game needs to know about the device, handed in by the platform layer: app/main.cpp sets
// the providers (SDL's preferred locales or --lang, the window size, the build's version name).
// Until a provider is set the answers are neutral: no language, the build's version, no screen.
#include <functional>
#include <string>

namespace shell {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

class DeviceInfo {
public:
    // A language code as the platform reports it: "fr", "fr-FR", "pt_BR", "el".
    static void SetLanguageProvider(std::function<std::string()> provider);
    static std::string LanguageCode();
    // The lower-case primary language subtag of LanguageCode(): "fr" for "fr-FR".
    static std::string PrimaryLanguage();

    static void SetVersionNameProvider(std::function<std::string()> provider);
    static std::string VersionName();

    static void SetScreenSizeProvider(std::function<ScreenSize()> provider);
    static ScreenSize Screen();
};

}  // namespace shell
