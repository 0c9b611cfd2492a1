/*
 * Answers questions about the device by calling functions that the platform layer has set. The
 * providers live in one shared singleton and are asked anew on each call, so a changed window size
 * or language shows up at once.
 */
#include "shell/settings/DeviceInfo.h"

#include <cctype>

#include "platform/core/Singleton.h"

namespace shell {
namespace {

struct Providers {
    std::function<std::string()> language;
    std::function<std::string()> versionName;
    std::function<ScreenSize()> screen;
};

Providers& Current() { return platform::Singleton<Providers>::GetInstance(); }

}  // namespace

void DeviceInfo::SetLanguageProvider(std::function<std::string()> provider) {
    Current().language = std::move(provider);
}

// Tested first because calling an empty std::function throws.
std::string DeviceInfo::LanguageCode() { return Current().language ? Current().language() : std::string(); }

std::string DeviceInfo::PrimaryLanguage() {
    std::string primary;
    for (char c : LanguageCode()) {
        // "pt_BR" ends at the underscore and gives "pt"; an empty code gives an empty result.
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        // The cast matters: tolower is undefined for negative char values.
        primary.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return primary;
}

void DeviceInfo::SetVersionNameProvider(std::function<std::string()> provider) {
    Current().versionName = std::move(provider);
}

std::string DeviceInfo::VersionName() {
    return Current().versionName ? Current().versionName() : std::string(BELOTE_VERSION_NAME);
}

void DeviceInfo::SetScreenSizeProvider(std::function<ScreenSize()> provider) {
    Current().screen = std::move(provider);
}

ScreenSize DeviceInfo::Screen() { return Current().screen ? Current().screen() : ScreenSize{}; }

}  // namespace shell
