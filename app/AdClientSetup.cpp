/*
 * Picks the ad service from a word in the resources and puts an ad client, handed that service,
 * under the current scene's system root. A missing, malformed or unknown choice ends in a logged
 * warning and Off, so the caller always gets a usable kind. StartAdClient works on the current
 * scene, so that has to exist first.
 */
#include "app/AdClientSetup.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/ads/OffPhoneAdService.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/ResourceStore.h"
#include "platform/engine/Engine.h"
#include "services/ads/ADClient.h"
#include "shell/localization/LanguageService.h"

namespace app {
namespace {

constexpr const char* kResource = "Configurations/AdService";

std::string Localized(const char* key) {
    return shell::LanguageService::GetInstance().GetStringByKey(key, "Not Found");
}

platform::SimulatedAdTexts SampleAdTexts() {
    platform::SimulatedAdTexts texts;
    texts.banner = Localized("AdSampleBanner");
    texts.interstitial = Localized("AdSampleInterstitial");
    texts.rewarded = Localized("AdSampleVideo");
    // A function, not a text, because the number of seconds varies; the phrase is looked up anew
    // for each call.
    texts.rewardIn = [](int seconds) {
        return shell::LanguageService::GetInstance().GetStringByKey("AdRewardIn", "Not Found",
                                                                    {std::to_string(seconds)});
    };
    texts.rewardEarned = Localized("AdRewardEarned");
    texts.close = Localized("Close");
    return texts;
}

}  // namespace

std::optional<AdServiceKind> AdServiceKindNamed(const std::string& name) {
    if (name == "off") return AdServiceKind::Off;
    if (name == "simulated") return AdServiceKind::Simulated;
    return std::nullopt;
}

AdServiceKind ConfiguredAdService() {
    const auto text = platform::Resources().ReadText(kResource);
    // With exceptions switched off, malformed JSON comes back as a discarded value; that is no
    // object, like the null used for a missing resource, so both reach the warning below.
    const auto config = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const auto found = config.is_object() ? config.find("service") : config.end();
    // The object test comes first, so found is dereferenced only when it points at a real entry.
    if (!config.is_object() || found == config.end() || !found->is_string()) {
        platform::LogWarning(fmt::format("{} has no \"service\"; ads are off", kResource));
        return AdServiceKind::Off;
    }
    if (auto kind = AdServiceKindNamed(found->get<std::string>())) return *kind;
    platform::LogWarning(
        fmt::format("{}: \"{}\" is no ad service (off, simulated); ads are off", kResource, found->get<std::string>()));
    return AdServiceKind::Off;
}

void StartAdClient(AdServiceKind kind) {
    std::unique_ptr<platform::AdService> service;
    // SampleAdTexts itself is handed over, not its result, so the texts are not fixed at this
    // point.
    if (kind == AdServiceKind::Simulated)
        service = std::make_unique<platform::SimulatedAdService>(SampleAdTexts);
    else
        service = std::make_unique<platform::OffPhoneAdService>();
    platform::CurrentScene().SystemRoot().CreateChild("ADClient")->AddComponent<services::ADClient>(std::move(service));
}

}  // namespace app
