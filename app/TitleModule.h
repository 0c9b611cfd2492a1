#pragma once
// The title screen: the game's name on the felt, a subtitle, and a Play button that answers in the
// status line. The lobby takes its place once the screen framework brings it in.
#include "shell/ui/BoundModule.h"

namespace app {

class TitleModule : public ui::BoundModule<TitleModule> {
public:
    static constexpr const char* Name = "TitleModule";

    std::string_view KindName() const override { return Name; }
    int PlayPresses() const { return presses; }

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
