#pragma once
// The title screen: the game's name on the felt, a subtitle, and a Play button that answers in the
// status line, then starts a game. The lobby takes its place once the screen framework brings it in.
#include <functional>
#include <string_view>

#include "platform/engine/Component.h"

namespace platform {
class Text;
}

namespace app {

class TitleScreen : public platform::Component {
public:
    static constexpr std::string_view TemplatePath = "UI/TitleModule";

    std::string_view KindName() const override { return "TitleScreen"; }
    int PlayPresses() const { return presses; }
    // What the Play button starts (a game, while the lobby and the hall are still to come).
    std::function<void()> onPlay;

protected:
    void Awake() override;

private:
    void OnPlay();
    // Without the art build's pictures the screen keeps its shape in flat colours.
    void UseFlatColoursForMissingPictures();

    platform::Text* status = nullptr;
    int presses = 0;
};

}  // namespace app
