#pragma once
// The level-up banner after the award: the "LEVEL UP" picture over turning rays, the old and the new
// level, a pop in and a fade out. Once it has settled a tap cuts it short; either way the end clears
// the level-up flag and tells whoever made it, once.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/time/TweenSequence.h"

namespace platform {
class Text;
}

namespace progress {

class LvlUp : public platform::Component {
public:
    std::string_view KindName() const override { return "LvlUp"; }

    static constexpr float kRaysDegrees = 120;
    static constexpr double kRaysSeconds = 3;
    static constexpr float kPopScale = 1.15f;
    static constexpr double kPopSeconds = 0.25;
    static constexpr double kSettleSeconds = 0.1;
    static constexpr double kHoldSeconds = 1.5;
    static constexpr double kFadeSeconds = 0.3;

    void Play(int oldLevel, int newLevel, std::function<void()> finished);
    // As a tap: ignored until the banner has settled, then the fade ends at once.
    void CompleteNow();
    bool Settled() const { return settled; }
    const std::string& Shown() const { return shown; }

private:
    void Finish();

    platform::TweenSequence sequence;
    std::function<void()> onFinished;
    std::string shown;
    bool settled = false;
};

}  // namespace progress
