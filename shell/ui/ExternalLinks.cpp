/*
 * Reads the outside addresses from a JSON resource on first use, and lets an address through to
 * the device only if its scheme is on a short list. The two halves are independent:
 * OpenExternalPage checks whatever address its caller passes, wherever it came from.
 */
#include "shell/ui/ExternalLinks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/ResourceStore.h"
#include "platform/core/Singleton.h"
#include "platform/engine/Engine.h"

namespace ui {

namespace {

constexpr const char* kResource = "Configurations/ExternalLinks";

// A missing or non-text setting is logged and leaves only its own field empty; the others are
// still read.
std::string TextField(const nlohmann::json& config, const char* key) {
    const auto found = config.find(key);
    if (found != config.end() && found->is_string()) return found->get<std::string>();
    platform::LogError(fmt::format("{} has no text \"{}\"", kResource, key));
    return {};
}

ExternalLinks Load() {
    ExternalLinks links;
    const auto text = platform::Resources().ReadText(kResource);
    // A missing file gives a null value and broken text a discarded one. Neither is an object, so
    // the single check below covers both.
    const auto config = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!config.is_object()) {
        platform::LogError(fmt::format("{} missing or not a JSON object; no page or mail can be opened", kResource));
        return links;
    }
    links.privacyPageUrl = TextField(config, "privacyPageUrl");
    links.storePageUrl = TextField(config, "storePageUrl");
    links.appId = TextField(config, "appId");
    links.supportEmail = TextField(config, "supportEmail");
    return links;
}

struct LoadedLinks {
    // The initializer runs Load when the singleton object is made, which ties the one reading to
    // the first GetInstance call.
    ExternalLinks links = Load();
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test keeps std::equal from reading past a text shorter than the prefix. The casts
    // are needed because tolower is undefined for negative char values.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

const ExternalLinks& ExternalLinks::GetInstance() {
    return platform::Singleton<LoadedLinks>::GetInstance().links;
}

bool IsOpenableAddress(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (StartsWithNoCase(address, scheme) && address.size() > scheme.size()) return true;
    return false;
}

// False means either that the scheme was refused here or that the device reported failure.
bool OpenExternalPage(std::string_view address) {
    if (!IsOpenableAddress(address)) {
        platform::LogWarning(fmt::format("Not opening \"{}\": only web and mail addresses are opened", address));
        return false;
    }
    return platform::Device().OpenUrl(address);
}

}  // namespace ui
