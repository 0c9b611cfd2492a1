#pragma once
// The "WIN" picture of the game-over screen, in the current language at its natural size, set each
// time the picture is shown so a language change in between is followed.
#include "platform/engine/Component.h"

namespace platform {
class Image;
}

namespace progress {

class WinAnimation : public platform::Component {
public:
    std::string_view KindName() const override { return "WinAnimation"; }

    platform::Image* centerImage = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace progress
