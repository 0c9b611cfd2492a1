/*
 * Puts an ad client over a simulated ad service into the headless scene and reads back the
 * analytics it causes. The client component owns the service, while the callers hold plain
 * pointers to it. The fixture's Run steps frames until the asked time has passed, which gives the
 * service its chance to initialize. Reading the events deletes the log file, so successive reads
 * never overlap.
 */
#include "tests/ads/AdsFixture.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/GameServices.h"
#include "platform/core/AnalyticsSink.h"
#include "platform/core/AtomicFile.h"
#include "platform/engine/Engine.h"
#include "shell/localization/LanguageService.h"

namespace ads_test {

services::ADClient* AddSimulatedAdClient(platform::SimulatedAdService*& service) {
    auto simulated = std::make_unique<platform::SimulatedAdService>([] {
        shell::LanguageService& words = shell::LanguageService::GetInstance();
        platform::SimulatedAdTexts texts;
        texts.banner = words.GetStringByKey("AdSampleBanner", "Not Found");
        texts.interstitial = words.GetStringByKey("AdSampleInterstitial", "Not Found");
        texts.rewarded = words.GetStringByKey("AdSampleVideo", "Not Found");
        texts.rewardIn = [](int seconds) {
            return shell::LanguageService::GetInstance().GetStringByKey("AdRewardIn", "Not Found",
                                                                        {std::to_string(seconds)});
        };
        texts.rewardEarned = words.GetStringByKey("AdRewardEarned", "Not Found");
        texts.close = words.GetStringByKey("Close", "Not Found");
        return texts;
    });
    // Taken before the move below, which leaves the unique_ptr empty. The caller only borrows the
    // service, so this pointer must not outlive the component.
    service = simulated.get();
    return platform::CurrentScene()
        .SystemRoot()
        .CreateChild("ADClient")
        ->AddComponent<services::ADClient>(std::move(simulated));
}

void AdsFixture::SetUp() {
    windowWidth = 1280;
    windowHeight = 720;
    HeadlessApp::SetUp();
    app::ConnectGameServices({language, false});
    platform::AnalyticsSink::SetFileEnabled(true);
    // Both are statics of the client, so a value set by one test would otherwise carry over into
    // the next.
    services::ADClient::rewardType = services::RewardType::Default;
    services::ADClient::fullADType = services::FullADType::NextRound;
}

void AdsFixture::TearDown() {
    client = nullptr;
    service = nullptr;
    HeadlessApp::TearDown();
}

services::ADClient& AdsFixture::StartSimulatedAds() {
    client = AddSimulatedAdClient(service);
    Run(0.1);
    EXPECT_EQ(services::ADClient::Instance(), client);
    return *client;
}

void AdsFixture::Run(double seconds) {
    constexpr double kFrame = 1.0 / 60;
    // Rounds up to whole frames: Run(0.02) steps two, as one frame of 1/60 is still below 0.02.
    // Zero steps none.
    for (double passed = 0; passed < seconds; passed += kFrame) backend->Step(kFrame);
}

std::vector<std::string> AdsFixture::TakeEvents() {
    return TakeAdEvents();
}

std::vector<std::string> TakeAdEvents() {
    std::vector<std::string> events;
    const auto text = platform::ReadWholeFile(platform::AnalyticsSink::LogFile());
    std::error_code ec;
    std::filesystem::remove(platform::AnalyticsSink::LogFile(), ec);
    if (!text) return events;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        const auto json = nlohmann::ordered_json::parse(line, nullptr, false);
        // A line that fails to parse comes back as a non-object and is skipped. An event goes out
        // once per service, so keeping one service counts it once.
        if (!json.is_object() || json.value("service", "") != "secondary") continue;
        std::string event = json.value("event", "");
        if (json.contains("params") && json["params"].contains("where"))
            event += " " + json["params"]["where"].get<std::string>();
        events.push_back(event);
    }
    return events;
}

}  // namespace ads_test
