#pragma once
// What the simulated ad service draws: a marked sample banner along the bottom edge, a full-screen
// sample interstitial and a sample rewarded video with its countdown, built from the engine's
// elements on a layer of their own above every screen.
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace platform {

class Element;
class Text;

// Keeps the ads' layer in front of every screen opened after it.
class AdOverlayLayer : public Component {
public:
    std::string_view KindName() const override { return "AdOverlayLayer"; }

protected:
    void Awake() override { ReceiveUpdates(true); }
    void Update(const GameClock&) override;
};

struct SimulatedAdTexts {
    std::string banner;        // marks the banner as a sample
    std::string interstitial;  // marks the full-screen ad as a sample
    std::string rewarded;      // marks the rewarded video as a sample
    std::function<std::string(int secondsLeft)> rewardIn;
    std::string rewardEarned;
    std::string close;
};

// The layer element for the ads, made on the top layer when first asked for.
Element& AdOverlay();

Element* MakeSampleBanner(Element& layer, float heightUnits, const std::string& label, std::function<void()> onClick);
struct FullScreenAdView {
    Element* root = nullptr;
    Text* countdown = nullptr;  // rewarded only
    Element* closeButton = nullptr;
};
FullScreenAdView MakeSampleFullScreenAd(Element& layer, const std::string& title, bool rewarded,
                                        const std::string& closeLabel, std::function<void()> onClick,
                                        std::function<void()> onClose);

}  // namespace platform
