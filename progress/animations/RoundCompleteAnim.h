#pragma once
// The "FINISHED" banner that opens the end of a deal: it drops in, bounces, settles, holds and fades.
// A tap anywhere completes it at once. Whoever made it hears of the end through onFinished, once,
// whether the banner ran its course or was tapped away.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/time/TweenSequence.h"

namespace platform {
class Image;
}

namespace progress {

class RoundCompleteAnim : public platform::Component {
public:
    std::string_view KindName() const override { return "RoundCompleteAnim"; }

    static constexpr double kDropSeconds = 0.3;
    static constexpr double kBounceSeconds = 0.15;
    static constexpr double kSettleSeconds = 0.15;
    static constexpr double kHoldSeconds = 2.4;
    static constexpr double kFadeSeconds = 0.33;
    static constexpr float kDropFromHeight = 520;
    static constexpr float kBounceHeight = 150;
    static constexpr float kSettleHeight = 100;

    // Binds the banner's parts, shows the picture and starts the sequence.
    void Play(std::function<void()> finished);
    // As a tap: the sequence jumps to its end.
    void CompleteNow();
    bool Running() const { return sequence.IsActive(); }

    platform::Element* rectangle = nullptr;  // what drops in: the band with the word
    platform::Image* finisheImage = nullptr;

private:
    void Finish();

    platform::TweenSequence sequence;
    std::function<void()> onFinished;
};

}  // namespace progress
