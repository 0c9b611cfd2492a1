/*
 * Declares the screen with its bound widgets and the little state it keeps between calls. Widget
 * pointers start as null and the methods test them before use, so a layout may lack some. Avatar
 * data lies in parallel arrays indexed by avatar number, while the place of a cell in the panel is
 * kept apart, as its element's sibling index.
 */
#pragma once
// The profile screen: the player's name (editable), level and experience bar, the avatar in use with
// the panel of all sixteen, and the statistics of either mode.
#include <array>
#include <string>
#include <string_view>

#include "platform/core/GameMode.h"
#include "platform/engine/Sprite.h"
#include "progress/profilescreen/HeadIconItem.h"
#include "shell/ui/BoundModule.h"

namespace platform {
class Button;
class FadeGroup;
class Image;
class InputField;
class ScrollArea;
class Text;
}  // namespace platform

namespace progress {

class PlayerInfoModule : public ui::BoundModule<PlayerInfoModule> {
public:
    static ui::WidgetList<PlayerInfoModule> DeclaredWidgets();
    static constexpr const char* ModuleName = "PlayerInfoModule";
    std::string_view KindName() const override { return ModuleName; }

    // Sizes the avatar arrays and bounds the index checks; sixteen cells fill four rows of four.
    static constexpr int kAvatarCount = 16;
    // Sizes statValues, which SetStatsInfo indexes by row, so StatsRows must not return more rows
    // than this.
    static constexpr int kStatsRowCount = 19;
    static constexpr std::size_t kShownNameLength = 7;
    static constexpr double kTipsSeconds = 2.5;
    // Alpha is 112 of 255, about 0.44; each opening sets it again after a close has faded it away.
    static constexpr platform::Color kMaskColor{0, 0, 0, 112.0f / 255.0f};

    void OpenModuleView() override;
    void CloseThisView() override;

    void OpenHeadView();
    void ClickEmpty();
    void ClickBeloteStatic();
    void ClickCoincheStatic();
    void SetStatsInfo(platform::GameMode gameMode);
    void SetExpUI();
    void SetNameInit();
    void OnChangeClick();
    void OnInputFileSelected();
    void OnEndEdit(const std::string& text);
    void UpdateHeadImage(int itemIndex);
    void UpdateHeadProcess();
    void ShowAdTips();
    void ShowNoAdTips();

    // What the screen shows, for its tests.
    const HeadIconItem* Item(int index) const;
    // The cells as the panel lays them out, first to last.
    std::array<int, kAvatarCount> PanelOrder() const;
    bool HeadViewShown() const;
    bool Closing() const { return closing; }
    platform::GameMode ShownMode() const { return shownMode; }
    std::string StatText(int row) const;
    std::string ShownName() const;
    bool NameHighlighted() const;
    // Avatar whose ad button was tapped last, -1 before the first tap; the next reward for an
    // avatar is credited to it.
    int adClickIndex = -1;

protected:
    void OnModuleCreated() override;
    void OnDestroy() override;

private:
    void OnHeadIconClick(HeadIconItem& item);
    void OnADBtnClick(HeadIconItem& item);
    void RefreshItems();
    void LayOutHeadItems();
    void OnOutAnimationsFinish();
    void SetTabLook(platform::GameMode gameMode);

    platform::Image* bgMask = nullptr;
    platform::Element* content = nullptr;
    platform::FadeGroup* contentFade = nullptr;
    platform::Button* closeBtn = nullptr;
    platform::Button* headBtn = nullptr;
    platform::Image* headImage = nullptr;
    platform::InputField* nameInputField = nullptr;
    platform::Image* nameBgImage = nullptr;
    platform::Button* changeBtn = nullptr;
    platform::Text* levelText = nullptr;
    platform::Image* expImage = nullptr;
    platform::Text* expText = nullptr;
    platform::Button* beloteTab = nullptr;
    platform::Image* beloteTabImage = nullptr;
    platform::Button* coincheTab = nullptr;
    platform::Image* coincheTabImage = nullptr;
    platform::Text* statsTitle = nullptr;
    platform::ScrollArea* statsScroll = nullptr;
    std::array<platform::Text*, kStatsRowCount> statValues{};
    platform::Button* signInMask = nullptr;
    platform::Element* headView = nullptr;
    std::array<platform::Element*, kAvatarCount> itemElements{};
    std::array<platform::Button*, kAvatarCount> itemIcons{};
    std::array<platform::Image*, kAvatarCount> itemIconImages{};
    std::array<platform::Image*, kAvatarCount> itemRings{};
    std::array<platform::Image*, kAvatarCount> itemLocks{};
    std::array<platform::Button*, kAvatarCount> itemLockButtons{};
    std::array<platform::Button*, kAvatarCount> itemAdButtons{};

    // Stays in avatar order, since the index in use and adClickIndex look cells up here.
    std::array<HeadIconItem*, kAvatarCount> headItemList{};
    std::array<platform::Sprite, kAvatarCount> headSprite{};
    // Looked up by place when the cells are laid out, not by avatar number.
    std::array<platform::Vec2, kAvatarCount> cellSpots{};  // the panel's grid, first cell to last
    platform::GameMode shownMode = platform::GameMode::Belote;
    // Stays -1 until the first opening registers the listener.
    int rewardListenerId = -1;
    // True from the start of a close until the element is hidden or the screen is opened again.
    bool closing = false;
};

}  // namespace progress
