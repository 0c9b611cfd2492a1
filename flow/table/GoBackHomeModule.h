#pragma once
// The in-game menu: the table is paused while it is open; switches for the game speed, the sound and
// the hints; resume, or leave the game through the confirmation (InitParamsModule).
#include <functional>
#include <string_view>

#include "shell/ui/UIModuleBase.h"

namespace platform {
class Switch;
}

namespace flow {

class GameModule_Belote;

class GoBackHomeModule : public ui::UIModuleBase {
public:
    static constexpr const char* ModuleName = "GoBackHomeModule";

    std::string_view KindName() const override { return "GoBackHomeModule"; }

    // Opens over the table, which stays paused until the menu closes.
    void OpenOver(GameModule_Belote& table);
    void CloseThisView() override;
    void OnHome();

protected:
    void OnModuleCreated() override;

private:
    void OnSpeedValueChange(bool fast);
    void OnSoundValueChange(bool on);
    void OnTipsOpenChange(bool on);
    void SetValueText(const char* widget, const char* key);
    platform::Switch* SwitchOf(const char* widget) const;

    GameModule_Belote* table = nullptr;
    bool playSound = false;
};

// The confirmation before leaving a game for the hall.
class InitParamsModule : public ui::UIModuleBase {
public:
    static constexpr const char* ModuleName = "InitParamsModule";

    std::string_view KindName() const override { return "InitParamsModule"; }

    // What leaving does to the game's flags (set by the game's state machine).
    std::function<void()> onLeave;

    void OnClickBack();
    void OnClickContinue();

protected:
    void OnModuleCreated() override;
};

}  // namespace flow
