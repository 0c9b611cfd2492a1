#pragma once
// The game-over screen: the win or loss, the final totals, a light sweeping over the winner's word,
// the particles of a win or a loss; replay (a new game at once, same mode and target) or home (the hall).
#include <string_view>
#include <vector>

#include "platform/time/Sequence.h"
#include "shell/ui/BoundModule.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace progress {

class ParticleManager;

class GameOverModule : public ui::BoundModule<GameOverModule> {
public:
    static ui::WidgetList<GameOverModule> DeclaredWidgets();
    static constexpr const char* ModuleName = "GameOverModule";
    std::string_view KindName() const override { return ModuleName; }

    static constexpr platform::Vec2 kLightStart{-248, 0};
    static constexpr platform::Vec2 kLightEnd{248, 0};

    void OpenModuleView() override;
    void OnClickReGame();
    void OnClickNewStart();
    bool ShowsWin() const { return won; }

protected:
    void OnModuleCreated() override;

private:
    platform::Sequence LightSweep();
    platform::Sequence HideNextFrame();
    void StopEffects();
    void PlaceEndGameEffects(ParticleManager& particles);

    platform::Element* mask = nullptr;
    platform::Element* panel = nullptr;
    platform::Element* light = nullptr;
    platform::Element* winWord = nullptr;
    platform::Image* winWordImage = nullptr;
    platform::Element* winRays = nullptr;
    platform::Text* titleText = nullptr;
    platform::Text* resultText = nullptr;
    platform::Text* usFinal = nullptr;
    platform::Text* themFinal = nullptr;
    platform::Button* replayBtn = nullptr;
    platform::Button* homeBtn = nullptr;
    bool won = false;
};

}  // namespace progress
