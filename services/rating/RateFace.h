#pragma once
// The rating prompt's drawn face: it blinks, its brows and hands move and, while the player has
// not given a good rating, it cries a little. Everything runs on real time and stops at once.
#include <array>

#include "platform/core/Lifetime.h"
#include "platform/engine/Vec2.h"
#include "platform/engine/Vec3.h"
#include "platform/time/Sequence.h"

namespace platform {
class Element;
}

namespace services {

struct RateFaceParts {
    platform::Element* leftEye = nullptr;
    platform::Element* rightEye = nullptr;
    platform::Element* leftBrow = nullptr;
    platform::Element* rightBrow = nullptr;
    platform::Element* mouth = nullptr;
    platform::Element* leftHand = nullptr;
    platform::Element* rightHand = nullptr;
    platform::Element* leftTear = nullptr;
    platform::Element* rightTear = nullptr;
};

class RateFace {
public:
    // How hopeful the face looks: 0 (nothing chosen yet, pleading) to 5.
    void SetMood(int stars);
    // Starts (or restarts) every movement from the parts' rest poses, taken the first time; the parts
    // must outlive it or share the link.
    void Play(const RateFaceParts& parts, platform::LifeWatch link);
    // Ends every movement and puts each part back at rest.
    void Stop();
    bool Crying() const { return mood < 3; }

private:
    platform::Sequence Blink();
    platform::Sequence Brows();
    platform::Sequence Hands();
    platform::Sequence Tears();
    void ShowMouth();

    struct Pose {
        platform::Vec2 position;
        float rotation = 0;
        platform::Vec3 scale{1, 1, 1};
    };
    std::array<platform::Element*, 9> Parts() const;

    RateFaceParts face;
    std::array<Pose, 9> rest{};
    bool restTaken = false;
    int mood = 0;
};

}  // namespace services
