#pragma once
// The experience award on the table after the round-complete banner: the award text rises, the
// effect's lights fly along curves to the level badge, and the table's bar fills. The last light's
// end finishes the effect; a tap anywhere gets there at once. The award itself was saved before.
#include <functional>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/RandomSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "platform/time/TweenSequence.h"
#include "services/analytics/TurnMatchResult.h"

namespace platform {
class Text;
}

namespace progress {

class GetExpSmall : public platform::Component {
public:
    std::string_view KindName() const override { return "GetExpSmall"; }

    static constexpr double kPanelFadeSeconds = 0.3;
    static constexpr double kBarDelaySeconds = 1.2;
    static constexpr float kTextHeight = 50;
    static constexpr double kTextRiseSeconds = 1;
    static constexpr double kTextFadeInSeconds = 1.57;
    static constexpr double kTextFadeOutSeconds = 0.33;
    static constexpr double kPunchSeconds = 2.2;
    static constexpr double kLastLightMoveSeconds = 0.85;
    static constexpr double kFlightSeconds = 0.6;
    static constexpr double kShrinkSeconds = 0.6;
    static constexpr double kRestSeconds = 0.2;
    static constexpr int kLastLight = 4;

    // Where the lights go (the table's level badge) and what fills the bar when it is time.
    struct Target {
        platform::Element* panel = nullptr;  // faded in behind the bar while the lights fly
        platform::Vec2 badge;                // canvas point of the level badge
        std::function<void()> playBar;
    };
    // "+5", "+10" or "+15".
    static std::string AwardText(services::TurnMatchResult result);
    // The ten points of the curve from `from` through the corner (badge x, from y) to the badge.
    static std::vector<platform::Vec2> FlightPath(platform::Vec2 from, platform::Vec2 badge);

    void Play(services::TurnMatchResult result, Target target, std::function<void()> finished);
    // As a tap: the panel fade and the last light's sequence complete, which ends the effect.
    void CompleteNow();
    // Lights still on their way.
    int LightsFlying() const;

private:
    void StartLights();
    platform::TweenSequence LightSequence(platform::Element& light, int number);
    void Finish();

    Target target;
    std::function<void()> onFinished;
    platform::Tween panelFade;
    platform::TweenSequence lastLight;
    std::vector<platform::LifeWatch> lights;
    bool barPlayed = false;
    int closingLight = kLastLight;
    platform::RandomSource random;  // its own, so the effect never changes the deals of a seeded game
};

}  // namespace progress
