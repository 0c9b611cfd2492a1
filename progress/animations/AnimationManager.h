#pragma once
// The hall's mode logo flip, played when the mode or the language changes: the logo squeezes flat and
// grows back, then shows the current mode's picture in the current language.
#include "platform/time/Sequence.h"
#include "shell/ui/SingletonMono.h"

namespace progress {

class AnimationManager : public ui::SingletonMono<AnimationManager> {
public:
    static constexpr const char* TypeName = "AnimationManager";
    std::string_view KindName() const override { return TypeName; }

    static constexpr double kLogoSqueezeSeconds = 0.5;
    static constexpr double kLogoGrowSeconds = 0.5;

    // No hall made yet: nothing to flip.
    void GameModeLogeChange();

private:
    static platform::Sequence LogoFlip(platform::Element& logo);
};

}  // namespace progress
