#pragma once
// The ad client over the simulated ad service on a headless app, with what a test reads back: the
// analytics events sent and the rewarded-ad event's payouts.
#include <string>
#include <vector>

#include "platform/ads/SimulatedAdService.h"
#include "services/ads/ADClient.h"
#include "tests/support/HeadlessApp.h"

namespace ads_test {

// An ad client over a simulated service on the scene's managers, its words in the current language.
services::ADClient* AddSimulatedAdClient(platform::SimulatedAdService*& service);
// The analytics events sent since the last call, "event where" (or just the event), one service.
std::vector<std::string> TakeAdEvents();

class AdsFixture : public testing_support::HeadlessApp {
protected:
    void SetUp() override;
    void TearDown() override;

    // The client over a simulated service, once the service has initialized.
    services::ADClient& StartSimulatedAds();
    // Real (and game) time passing, a frame at a time.
    void Run(double seconds);
    // The analytics events sent since the last call, "event where" (or just the event), one service.
    std::vector<std::string> TakeEvents();

    platform::SimulatedAdService* service = nullptr;
    services::ADClient* client = nullptr;
    std::string language = "en";
};

}  // namespace ads_test
