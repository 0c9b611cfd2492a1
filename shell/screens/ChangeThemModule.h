#pragma once
// The style screen: the three table themes and the three card designs, each button showing what it
// gives. Theme 0 and card designs 0 and 2 are free; the others are unlocked for good by a rewarded
// video. A picked theme shows at once on every screen that draws the cloth (ThemeChangeEvent); a
// picked card design is used by the cards drawn from then on.
#include <array>
#include <string_view>

#include "services/analytics/AdEventTexts.h"
#include "shell/screens/StyleUnlocks.h"
#include "shell/ui/BoundModule.h"

namespace platform {
class Button;
class Image;
class ScrollArea;
}  // namespace platform

namespace shell {

class ChangeThemModule : public ui::BoundModule<ChangeThemModule> {
public:
    static ui::WidgetList<ChangeThemModule> DeclaredWidgets();
    static constexpr const char* ModuleName = "ChangeThemModule";
    std::string_view KindName() const override { return ModuleName; }

    static constexpr UnlockList kFreeThemes{true, false, false};
    static constexpr UnlockList kFreeCardSuits{true, false, true};
    static constexpr double kNoAdsTipSeconds = 2.5;

    UnlockList themeUnlockStateList = kFreeThemes;
    UnlockList cardSuitUnlockStateList = kFreeCardSuits;
    int themeClickIndex = 0;
    int carSuitClickIndex = 0;

    void OpenModuleView() override;
    // The back key closes the screen as its back button does.
    void CloseThisView() override { OnBackBtnClick(); }

    void OnThemeChangeBtnClick(int index);
    void OnUnlockThemeClick(int index);
    void OnCardFaceBtnClick(int index);
    void OnUnlockCarSuitClick(int index);
    void OnBackBtnClick();

    // Listeners of the rewarded-ad payout; each acts only on its own reward type.
    void OnUnlockThemeReward();
    void OnUnlockCarSuitReward();

    void SaveThemeUnlock() const;
    void SaveCardSuitUnlock() const;

protected:
    void OnModuleCreated() override;
    // Once per run: the payout listeners and the stored unlock states.
    void Start() override;

private:
    void ShowLocks();
    void ShowPreviews();
    void ShowBackground();
    static void MoveFrameOnto(platform::Element* frame, platform::Button* button);
    // Asks for a rewarded video for that reward, or tells the player none is there.
    static void RequestUnlockVideo(services::RewardType reward);

    platform::Image* BgImage = nullptr;
    platform::ScrollArea* themeContent = nullptr;
    std::array<platform::Button*, kStyleCount> themeBtns{};
    std::array<platform::Button*, kStyleCount> cardBtns{};
    std::array<platform::Image*, kStyleCount> themePreviews{};
    std::array<platform::Image*, kStyleCount> cardPreviews{};
    std::array<platform::Image*, kStyleCount> logoImages{};
    // Lock covers exist only for the items that can be locked: themes 1 and 2, card design 1.
    platform::Button* unlockBg1 = nullptr;
    platform::Button* unlockBg2 = nullptr;
    platform::Button* unlockSuit1 = nullptr;
    platform::Element* themeSelectImage = nullptr;
    platform::Element* cardSelectImage = nullptr;
    platform::Button* backBtn = nullptr;
};

}  // namespace shell
