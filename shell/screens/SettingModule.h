#pragma once
// The game settings screen: the speed, sound and hint switches, a help row with the rule pages, and
// the language choice on a second panel of the same screen. It saves the settings as it closes.
#include <array>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Sprite.h"
#include "platform/time/Sequence.h"
#include "platform/time/SequenceHandle.h"
#include "shell/localization/LanguageType.h"
#include "shell/ui/BoundModule.h"

namespace platform {
class Button;
class Image;
class Switch;
class Text;
}  // namespace platform

namespace ui {
class UIView;
}

namespace shell {

class SettingModule : public ui::BoundModule<SettingModule> {
public:
    static ui::WidgetList<SettingModule> DeclaredWidgets();
    static constexpr const char* ModuleName = "SettingModule";
    std::string_view KindName() const override { return ModuleName; }

    static constexpr double kMaskFadeSeconds = 1.0;
    static constexpr double kPanelChangeSeconds = 1.0;

    // Speed: 1 = fast. Sound and hints: 0 = on.
    platform::Switch* speedSlider = nullptr;
    platform::Switch* soundSlider = nullptr;
    platform::Switch* tipsOpenSlider = nullptr;
    platform::Image* bgMaskImage = nullptr;
    platform::Color defaultColor{0, 0, 0, 0};
    ui::UIView* languagePanel = nullptr;
    // [0] an unselected language button, [1] the selected one.
    std::array<platform::Sprite, 2> languageImages;
    // False while the screen sets its own switches, so that no change handler runs.
    bool playSound = false;
    platform::SequenceHandle revertCor;

    void OpenModuleView() override;
    void CloseThisView() override;
    void CloseModuleViewAnime() override;

    void OnSpeedValueChange();
    void OnSoundValueChange();
    void OnTipsOpenChange();
    void OnLanguageSelectClick(int languageIndex);
    void GoToLanguagePanel();
    void BackToSettingPanel();
    void OnDoneBtnClick();
    // Redraws the switches, their labels and the language buttons from the settings.
    void SetActiveStart();

    ui::UIView* SettingPanelView() const { return settingPanel; }

protected:
    void OnModuleCreated() override;
    void OnEnable() override;

private:
    void BindButtons();
    void MakePanelViews();
    platform::Element* LanguageButton(int languageIndex) const;
    void SetLanguageLook(int languageIndex, bool selected);
    void ChangePanels(ui::UIView* from, ui::UIView* to);
    static platform::Sequence RevertPanel(ui::UIView* from, ui::UIView* to);
    static void SetLabel(platform::Text* label, const char* key);

    platform::Element* settingPanelElement = nullptr;
    platform::Element* languagePanelElement = nullptr;
    ui::UIView* settingPanel = nullptr;
    platform::Element* laguageOptions = nullptr;
    platform::Text* speedText = nullptr;
    platform::Text* soundText = nullptr;
    platform::Text* tipsOpenText = nullptr;
    platform::Text* languageText = nullptr;
    platform::Button* languageBtn = nullptr;
    platform::Button* basicRulesBtn = nullptr;
    platform::Button* terminologyBtn = nullptr;
    platform::Button* ruleIntroductionBtn = nullptr;
    platform::Button* doneBtn = nullptr;
    platform::Button* languageBackBtn = nullptr;
    bool closing = false;
};

}  // namespace shell
