#pragma once
// The in-game menu: the table is paused while it is open; switches for the game speed, the sound and
// the hints; resume, or leave the game through the confirmation (InitParamsModule).
#include <functional>
#include <string_view>

#include "platform/engine/Vec2.h"
#include "shell/ui/BoundModule.h"

namespace platform {
class Button;
class Switch;
class Text;
}  // namespace platform

namespace flow {

class GameModule_Belote;

class GoBackHomeModule : public ui::BoundModule<GoBackHomeModule> {
public:
    static ui::WidgetList<GoBackHomeModule> DeclaredWidgets();

    static constexpr const char* ModuleName = "GoBackHomeModule";

    std::string_view KindName() const override { return "GoBackHomeModule"; }

    // Opens over the table, which stays paused until the menu closes.
    void OpenOver(GameModule_Belote& table);
    void CloseThisView() override;
    void OnHome();
    // The home button stays clear of a loaded banner while the menu is open, and comes back after.
    void OnBannerAdShow();
    void OffBannerAdShow();

protected:
    void OnModuleCreated() override;

private:
    void OnSpeedValueChange(bool fast);
    void OnSoundValueChange(bool on);
    void OnTipsOpenChange(bool on);
    static void SetValueText(platform::Text* text, const char* key);

    platform::Button* resumeBtn = nullptr;
    platform::Button* leaveBtn = nullptr;
    platform::Switch* speedSwitch = nullptr;
    platform::Switch* soundSwitch = nullptr;
    platform::Switch* hintsSwitch = nullptr;
    platform::Text* speedValue = nullptr;
    platform::Text* soundValue = nullptr;
    platform::Text* hintsValue = nullptr;
    GameModule_Belote* table = nullptr;
    platform::Vec2 homeRestingPosition;
    bool playSound = false;
};

// The confirmation before leaving a game for the hall.
class InitParamsModule : public ui::BoundModule<InitParamsModule> {
public:
    static ui::WidgetList<InitParamsModule> DeclaredWidgets();

    static constexpr const char* ModuleName = "InitParamsModule";

    std::string_view KindName() const override { return "InitParamsModule"; }

    // What leaving does to the game's flags (set by the game's state machine).
    std::function<void()> onLeave;

    void OnClickBack();
    void OnClickContinue();

protected:
    void OnModuleCreated() override;

private:
    platform::Button* leaveConfirmBtn = nullptr;
    platform::Button* stayBtn = nullptr;
};

}  // namespace flow
