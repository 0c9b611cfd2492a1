#pragma once
// The first screen: it loads everything the game keeps (settings, rank, avatars, both statistics
// files, the computer players' names, the deals-won counter, the sprite tables) behind a progress bar,
// makes the screens that are made in advance, then raises the state machine's isInit for the hall.
#include <string_view>

#include "platform/time/Sequence.h"
#include "shell/ui/BoundModule.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace shell {

class LobbyModule : public ui::BoundModule<LobbyModule> {
public:
    static ui::WidgetList<LobbyModule> DeclaredWidgets();
    static constexpr const char* ModuleName = "LobbyModule";
    std::string_view KindName() const override { return ModuleName; }

    // The loading animation, in game seconds: to 0.98, a rest, to 1, then the hall.
    static constexpr double kFillSeconds = 0.4, kHoldSeconds = 0.3, kLastSeconds = 0.1, kAfterFullSeconds = 0.5;

    // Everything loaded, once per launch, in its order.
    static void GameInit();
    // Raises the state machine's isInit.
    static void StartGame();
    // "{0}%" of the bar's fill, truncated (0.987 shows "98%"), in the current language's digits.
    static std::string PercentText(float fill);

    float timer = 0;  // the bar's fill times 100

protected:
    void OnModuleCreated() override;
    void Start() override;
    void Update(const platform::GameClock& clock) override;

private:
    platform::Sequence Loading();
    static void PreLoadModules();

    platform::Image* lobbyBg = nullptr;
    platform::Image* logo = nullptr;
    platform::Image* progressImage = nullptr;
    platform::Text* progressText = nullptr;
};

}  // namespace shell
