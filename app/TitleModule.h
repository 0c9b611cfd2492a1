#pragma once
// The title screen: the game's name on the felt, a subtitle, and a Play button that answers in the
// status line, then starts a game. The lobby takes its place once the screen framework brings it in.
#include <functional>

#include "shell/ui/BoundModule.h"

namespace app {

class TitleModule : public ui::BoundModule<TitleModule> {
public:
    static constexpr const char* Name = "TitleModule";

    std::string_view KindName() const override { return Name; }
    int PlayPresses() const { return presses; }
    // What the Play button starts (a game, while the lobby and the hall are still to come).
    std::function<void()> onPlay;

    static ui::WidgetList<TitleModule> DeclaredWidgets();

protected:
    void OnModuleCreated() override;

private:
    void OnPlay();
    // Without the art build's pictures the screen keeps its shape in flat colours.
    void UseFlatColoursForMissingPictures();

    platform::Image* felt = nullptr;
    platform::Element* playElement = nullptr;
    platform::Image* playImage = nullptr;
    platform::Button* playButton = nullptr;
    platform::Text* status = nullptr;
    platform::Text* version = nullptr;
    int presses = 0;
};

}  // namespace app
