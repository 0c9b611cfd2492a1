#pragma once
// The hall's menu panel: the mode switch, and the ways to the table style, the game settings, the
// rules of the current mode and the privacy policy. It saves the settings as it closes.
#include <string_view>

#include "platform/core/GameMode.h"
#include "platform/engine/Color.h"
#include "shell/ui/BoundModule.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace shell {

class HomeSettingModule : public ui::BoundModule<HomeSettingModule> {
public:
    static ui::WidgetList<HomeSettingModule> DeclaredWidgets();
    static constexpr const char* ModuleName = "HomeSettingModule";
    std::string_view KindName() const override { return ModuleName; }

    static constexpr double kMaskFadeSeconds = 0.5;

    platform::Image* bgMaskImage = nullptr;
    // The mask as the panel opens: black at 112/255.
    platform::Color defaultColor{0, 0, 0, 0.4392157f};

    void OpenModuleView() override;
    void CloseThisView() override;
    void CloseModuleViewAnime() override;

    void OnGameModeChange();
    // The style button.
    void OnStatisticsClick();
    void OnGameSettingClick();
    void OnRulesClick();
    void OnPrivacyClick();
    // The mode button shows the mode a tap switches to.
    void ModeRefrash(platform::GameMode gameMode);
    // The privacy link sits above a loaded banner, and back at its place without one.
    void OnBannerAdShow();
    void OffBannerAdShow();

protected:
    void OnModuleCreated() override;
    void OnEnable() override;

private:
    void MakePanelView();

    platform::Element* panel = nullptr;
    platform::Button* closeBtn = nullptr;
    platform::Button* gameModeBtn = nullptr;
    platform::Image* gameModeLogo = nullptr;
    platform::Text* gameModeText = nullptr;
    platform::Button* styleBtn = nullptr;
    platform::Button* gameSettingBtn = nullptr;
    platform::Button* rulesBtn = nullptr;
    platform::Button* privacyBtn = nullptr;
    float privacyBaseY = 0;
    bool closing = false;
};

// Opens a screen that another part of the game registers; until then the button only answers.
void LoadModuleIfRegistered(const char* moduleName);

}  // namespace shell
