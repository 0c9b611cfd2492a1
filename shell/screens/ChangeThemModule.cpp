/*
 * Lets the player pick a table theme and a card design, and opens locked ones through a rewarded
 * video. Creation connects the buttons, Start loads the stored unlock lists, and every opening
 * redraws the previews and the selection frames from the settings. A pick is checked against its
 * unlock list, stored in GameConst and saved. An unlock takes two steps: the click notes the item
 * and sets the shared ADClient::rewardType, and the payout listener later reads both to open that
 * item, redraw the locks and save the list.
 */
#include "shell/screens/ChangeThemModule.h"

#include <fmt/format.h>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/ScrollArea.h"
#include "players/hints/TipsManager.h"
#include "services/ads/ADClient.h"
#include "services/analytics/LogManager.h"
#include "shell/settings/GameConst.h"
#include "shell/settings/GameData.h"
#include "shell/themes/SpriteManger.h"
#include "shell/themes/ThemeChangeEvent.h"
#include "shell/ui/ActionManager.h"
#include "shell/ui/SoundManager.h"
#include "shell/ui/UIView.h"

namespace shell {
namespace {

void Play(ui::SoundType sound) {
    ui::SoundManager::GetInstance().PlaySound(sound);
}

bool InRange(int index) {
    return index >= 0 && index < static_cast<int>(kStyleCount);
}

// Callers check InRange first, since a negative index would become a huge one here.
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// The selection frame stands this far out of the button it marks, in layout units.
constexpr float kFrameMargin = 14;

}  // namespace

ui::WidgetList<ChangeThemModule> ChangeThemModule::DeclaredWidgets() {
    using M = ChangeThemModule;
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::BgImage>("BgImage#"),
        ui::Bind<&M::themeContent>("ThemeContent#"),
        ui::Bind<&M::themeBtns>("Theme{0}#"),
        ui::Bind<&M::cardBtns>("CardBG{0}#"),
        ui::Bind<&M::themePreviews>("ThemePreview{0}#"),
        ui::Bind<&M::cardPreviews>("CardPreview{0}#"),
        ui::Bind<&M::logoImages>("LogoImage{0}#"),
        ui::Bind<&M::unlockBg1>("UnlockBg1#"),
        ui::Bind<&M::unlockBg2>("UnlockBg2#"),
        ui::Bind<&M::unlockSuit1>("UnlockSuit1#"),
        ui::Bind<&M::themeSelectImage>("ThemeSelectImage#"),
        ui::Bind<&M::cardSelectImage>("CardSelectImage#"),
        ui::Bind<&M::backBtn>("BackBtn#"),
    };
    return widgets;
}

void ChangeThemModule::OnModuleCreated() {
    // The animated show and hide of the screen.
    if (!myUIView) myUIView = GetElement().AddComponent<ui::UIView>();
    // Captured beside this in each handler, so a click that arrives after the screen is gone does
    // nothing.
    const platform::LifeWatch alive = Watch();
    const auto on = [this, alive](platform::Button* button, auto handler) {
        // A widget the layout did not supply is null and is left without a handler.
        if (!button) return;
        button->OnClick().AddListener([this, alive, handler] {
            if (!platform::Expired(alive)) handler(*this);
        });
    };
    for (int i = 0; i < static_cast<int>(kStyleCount); ++i) {
        on(themeBtns[At(i)], [i](ChangeThemModule& m) { m.OnThemeChangeBtnClick(i); });
        on(cardBtns[At(i)], [i](ChangeThemModule& m) { m.OnCardFaceBtnClick(i); });
    }
    // The number passed is the place in the unlock list, so UnlockBg2# asks for theme 2. It goes
    // to the unlock handlers, not to the pick handlers above.
    on(unlockBg1, [](ChangeThemModule& m) { m.OnUnlockThemeClick(1); });
    on(unlockBg2, [](ChangeThemModule& m) { m.OnUnlockThemeClick(2); });
    on(unlockSuit1, [](ChangeThemModule& m) { m.OnUnlockCarSuitClick(1); });
    on(backBtn, [](ChangeThemModule& m) { m.OnBackBtnClick(); });
}

void ChangeThemModule::Start() {
    // The screen lives for the run, so the listeners stay; they go with the app's event hub.
    const platform::LifeWatch alive = Watch();
    // Both listeners hear every payout. Neither gets an argument, so what was won has to be read
    // from rewardType and the noted click index.
    ui::ActionManager::AddVideoADRewardListener([this, alive] {
        if (!platform::Expired(alive)) OnUnlockThemeReward();
    });
    ui::ActionManager::AddVideoADRewardListener([this, alive] {
        if (!platform::Expired(alive)) OnUnlockCarSuitReward();
    });
    const platform::PreferenceStore& store = platform::Preferences();
    // Both lists must be loaded before ShowLocks, which draws the covers from them. A key that was
    // never saved reads as empty text, and the free list is handed over with it.
    themeUnlockStateList =
        ReadUnlockList(store.GetString(GameData::unlockThemeKey, ""), kFreeThemes, GameData::unlockThemeKey);
    cardSuitUnlockStateList =
        ReadUnlockList(store.GetString(GameData::unlockCarSuitKey, ""), kFreeCardSuits, GameData::unlockCarSuitKey);
    ShowLocks();
}

// Cover and button are always set as opposites: a locked item shows its cover and its button is
// off. With themes {true, false, true}, UnlockBg1# stays over a dead Theme1# while UnlockBg2# goes
// and Theme2# can be pressed. Call it after any change to either list.
void ChangeThemModule::ShowLocks() {
    // Slot 0 only keeps the indexes in step with the themes; the loop starts at 1 because theme 0
    // has no cover.
    const std::array<platform::Button*, kStyleCount> themeCovers{nullptr, unlockBg1, unlockBg2};
    for (std::size_t i = 1; i < kStyleCount; ++i) {
        const bool open = themeUnlockStateList[i];
        if (themeCovers[i]) themeCovers[i]->GetElement().SetActive(!open);
        if (themeBtns[i]) themeBtns[i]->SetInteractable(open);
    }
    const bool open = cardSuitUnlockStateList[1];
    if (unlockSuit1) unlockSuit1->GetElement().SetActive(!open);
    if (cardBtns[1]) cardBtns[1]->SetInteractable(open);
}

void ChangeThemModule::OpenModuleView() {
    UIModuleBase::OpenModuleView();
    if (themeContent) {
        // The stop comes before the jump, so a glide left from the last visit cannot carry the
        // list away from its starting place.
        themeContent->StopMovement();
        themeContent->SetVerticalProgress(0);
    }
    ShowPreviews();
    ShowBackground();
    const GameConst& settings = GameConst::GetInstance();
    // The index comes from the stored settings, so it is checked before it is used on the array.
    // Out of range, the frame stays where it was.
    if (InRange(settings.gameThemeIndex)) MoveFrameOnto(themeSelectImage, themeBtns[At(settings.gameThemeIndex)]);
    if (InRange(settings.cardFaceIndex)) MoveFrameOnto(cardSelectImage, cardBtns[At(settings.cardFaceIndex)]);
}

void ChangeThemModule::ShowPreviews() {
    // The mode logo sits on each cloth as it sits on the table; the mode may have changed since.
    for (std::size_t i = 0; i < kStyleCount; ++i) {
        if (logoImages[i]) logoImages[i]->SetSprite(themes::SpriteManger::GetGameModeSprite("logo"));
        if (themePreviews[i])
            themePreviews[i]->SetSprite(themes::SpriteManger::GetThemeSprite(fmt::format("ThemePreview{0}", i)));
        if (cardPreviews[i])
            cardPreviews[i]->SetSprite(themes::SpriteManger::GetThemeSprite(fmt::format("CardPreview{0}", i)));
    }
}

// Takes the theme from the settings, so a new pick must be stored there before this is called.
void ChangeThemModule::ShowBackground() {
    if (BgImage)
        BgImage->SetSprite(
            themes::SpriteManger::GetThemeSprite(themes::ThemeBackgroundName(GameConst::GetInstance().gameThemeIndex)));
}

// The frame becomes a child of the picked button, so it scrolls along with it and needs no update
// afterwards.
void ChangeThemModule::MoveFrameOnto(platform::Element* frame, platform::Button* button) {
    if (!frame || !button) return;
    platform::Element& target = button->GetElement();
    frame->SetParent(target);
    // Anchored to the button's corners, the frame takes the button's size plus the size delta. The
    // delta of 28 is 14 on each side, so a 200 by 100 button gets a 228 by 128 frame.
    frame->SetAnchors({0, 0}, {1, 1});
    frame->SetPivot({0.5f, 0.5f});
    frame->SetAnchoredPosition({0, 0});
    frame->SetSizeDelta({2 * kFrameMargin, 2 * kFrameMargin});
    frame->SetAsLastSibling();
}

void ChangeThemModule::OnThemeChangeBtnClick(int index) {
    GameConst& settings = GameConst::GetInstance();
    // Tapping the theme already in use ends here, without sound, log entry or save.
    if (index == settings.gameThemeIndex) return;
    // The range test comes first, so the list is never read outside its bounds. The lock is tested
    // here too, which keeps the rule even when the call does not come from an enabled button.
    if (!InRange(index) || !themeUnlockStateList[At(index)]) {
        platform::LogWarning(fmt::format("ChangeThemModule: theme {} is not available", index));
        return;
    }
    services::LogManager::GetInstance().LogStyleBackground(index);
    Play(ui::SoundType::CommonBtnClick);
    // Stored before the steps below: ShowBackground reads it, and a listener of the event that
    // looks at the settings finds the new theme there.
    settings.gameThemeIndex = index;
    MoveFrameOnto(themeSelectImage, themeBtns[At(index)]);
    ShowBackground();
    themes::ThemeChangeEvent::Raise(index);
    GameConst::SaveGameSetting();
}

void ChangeThemModule::OnCardFaceBtnClick(int index) {
    GameConst& settings = GameConst::GetInstance();
    if (index == settings.cardFaceIndex) return;
    if (!InRange(index) || !cardSuitUnlockStateList[At(index)]) {
        platform::LogWarning(fmt::format("ChangeThemModule: card design {} is not available", index));
        return;
    }
    services::LogManager::GetInstance().LogStyleCardDeck(index);
    Play(ui::SoundType::CommonBtnClick);
    // The same steps as for a theme, but no event is raised and the background stays, as neither
    // depends on the card design.
    settings.cardFaceIndex = index;
    MoveFrameOnto(cardSelectImage, cardBtns[At(index)]);
    GameConst::SaveGameSetting();
}

void ChangeThemModule::OnUnlockThemeClick(int index) {
    if (!InRange(index)) return;
    Play(ui::SoundType::CommonBtnClick);
    // Kept until the payout, which does not say which theme was clicked. A later click on another
    // cover replaces it.
    themeClickIndex = index;
    RequestUnlockVideo(services::RewardType::UnLockTheme);
}

void ChangeThemModule::OnUnlockCarSuitClick(int index) {
    if (!InRange(index)) return;
    Play(ui::SoundType::CommonBtnClick);
    carSuitClickIndex = index;
    RequestUnlockVideo(services::RewardType::UnlockCardSuit);
}

void ChangeThemModule::RequestUnlockVideo(services::RewardType reward) {
    // Set before the video is asked for, because the payout listeners compare it to decide whose
    // reward it is.
    services::ADClient::rewardType = reward;
    services::ADClient* ads = services::ADClient::Instance();
    // A missing ad client and a video that is not ready end the same way, with the tip.
    if (ads && ads->IsRewardADReady())
        ads->TryShowRewardVideo();
    else
        players::TipsManager::GetInstance().ShowNormalTips(kNoAdsTipSeconds, "NOADS");
}

void ChangeThemModule::OnUnlockThemeReward() {
    // A card payout reaches this listener as well and stops here, so it cannot open a theme.
    if (services::ADClient::rewardType != services::RewardType::UnLockTheme || !InRange(themeClickIndex)) return;
    // The theme is opened but not picked: the settings stay as they are, and the player still has
    // to tap the button that ShowLocks has just enabled.
    themeUnlockStateList[At(themeClickIndex)] = true;
    ShowLocks();
    SaveThemeUnlock();
}

void ChangeThemModule::OnUnlockCarSuitReward() {
    if (services::ADClient::rewardType != services::RewardType::UnlockCardSuit || !InRange(carSuitClickIndex)) return;
    cardSuitUnlockStateList[At(carSuitClickIndex)] = true;
    ShowLocks();
    SaveCardSuitUnlock();
}

void ChangeThemModule::SaveThemeUnlock() const {
    // Written under the key that Start reads, so the unlock is there on the next run.
    platform::Preferences().SetString(GameData::unlockThemeKey, UnlockListText(themeUnlockStateList));
}

void ChangeThemModule::SaveCardSuitUnlock() const {
    platform::Preferences().SetString(GameData::unlockCarSuitKey, UnlockListText(cardSuitUnlockStateList));
}

void ChangeThemModule::OnBackBtnClick() {
    Play(ui::SoundType::OpenView);
    // The no-ads tip runs for 2.5 seconds and could otherwise still be showing after the screen
    // has closed.
    players::TipsManager::GetInstance().CloseTips();
    CloseModuleViewAnime();
}

}  // namespace shell
