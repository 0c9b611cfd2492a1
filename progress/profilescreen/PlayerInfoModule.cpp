/*
 * Runs the profile screen on widgets bound by name. OnModuleCreated wires the taps and builds the
 * avatar cells; each OpenModuleView then refills name, experience, avatars and statistics from the
 * stored data and slides the content in, and CloseThisView fades it out before the element is
 * deactivated. The cells report taps through shared handlers, and the chosen avatar or watched ad
 * is recorded in HeadInfoManger. An ad reward arrives later through a listener, which finds its
 * avatar by adClickIndex.
 */
#include "progress/profilescreen/PlayerInfoModule.h"

#include <algorithm>

#include "platform/engine/ElementTweens.h"
#include "platform/engine/Utf8.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/InputField.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Text.h"
#include "platform/time/TweenManager.h"
#include "players/hints/TipsManager.h"
#include "progress/profile/HeadInfoManger.h"
#include "progress/rank/LevelText.h"
#include "progress/rank/PlayerRank.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "progress/stats/StatsRows.h"
#include "services/ads/ADClient.h"
#include "services/analytics/LogManager.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/TextComposition.h"
#include "shell/settings/GameConst.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/ActionManager.h"
#include "shell/ui/SoundManager.h"
#include "shell/ui/UIViewController.h"

namespace progress {
namespace {

constexpr double kOpenSeconds = 0.5;
constexpr double kCloseSeconds = 1;
constexpr float kOpenRise = 80;  // the screen comes up from this far below its rest
// The avatar panel's grid: four cells a row, from the top left.
constexpr int kGridColumns = 4;
// With the step below, the columns fall at x = -315, -105, 105 and 315, symmetric about 0, and the
// rows at y = 255, 75, -105 and -285.
constexpr platform::Vec2 kGridFirst{-315, 255};
constexpr platform::Vec2 kGridStep{210, -180};

// A button that was not bound is skipped. The handlers hold the module as a raw pointer, so its
// watch is tested before each call.
void OnTap(PlayerInfoModule& module, platform::Button* button, std::function<void()> handler) {
    if (!button) return;
    const platform::LifeWatch alive = module.Watch();
    button->OnClick().AddListener([alive, handler = std::move(handler)] {
        if (!platform::Expired(alive)) handler();
    });
}

void PlaySound(ui::SoundType sound) {
    ui::SoundManager::GetInstance().PlaySound(sound);
}

std::string Localized(const char* key) {
    return shell::LanguageService::GetInstance().GetStringByKey(key, "Not Found");
}

// For display only: PlayerRank keeps the whole name.
std::string ShortName(const std::string& name) {
    return platform::Utf8Truncate(name, PlayerInfoModule::kShownNameLength);
}

void SetBanner(bool visible) {
    if (services::ADClient* ads = services::ADClient::Instance()) ads->SetBannerADVisibility(visible);
}

}  // namespace

// Some names occur twice because two members reach different components of the same element, as
// Content# does for the element and its fade. The names with {0} belong to the array members.
ui::WidgetList<PlayerInfoModule> PlayerInfoModule::DeclaredWidgets() {
    using M = PlayerInfoModule;
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::bgMask>("BgMask#"),
        ui::Bind<&M::content>("Content#"),
        ui::Bind<&M::contentFade>("Content#"),
        ui::Bind<&M::closeBtn>("CloseBtn#"),
        ui::Bind<&M::headBtn>("HeadBtn#"),
        ui::Bind<&M::headImage>("HeadImage#"),
        ui::Bind<&M::nameInputField>("NameInput#"),
        ui::Bind<&M::nameBgImage>("NameBg#"),
        ui::Bind<&M::changeBtn>("ChangeBtn#"),
        ui::Bind<&M::levelText>("LevelText#"),
        ui::Bind<&M::expImage>("ExpFill#"),
        ui::Bind<&M::expText>("ExpText#"),
        ui::Bind<&M::beloteTab>("BeloteTab#"),
        ui::Bind<&M::beloteTabImage>("BeloteTab#"),
        ui::Bind<&M::coincheTab>("CoincheTab#"),
        ui::Bind<&M::coincheTabImage>("CoincheTab#"),
        ui::Bind<&M::statsTitle>("StatsTitle#"),
        ui::Bind<&M::statsScroll>("StatsScroll#"),
        ui::Bind<&M::statValues>("StatValue{0}#"),
        ui::Bind<&M::signInMask>("SignInMask#"),
        ui::Bind<&M::headView>("HeadView#"),
        ui::Bind<&M::itemElements>("HeadItem{0}#"),
        ui::Bind<&M::itemIcons>("HeadIcon{0}#"),
        ui::Bind<&M::itemIconImages>("HeadIcon{0}#"),
        ui::Bind<&M::itemRings>("HeadRing{0}#"),
        ui::Bind<&M::itemLocks>("HeadLock{0}#"),
        ui::Bind<&M::itemLockButtons>("HeadLock{0}#"),
        ui::Bind<&M::itemAdButtons>("HeadAd{0}#"),
    };
    return widgets;
}

// Has to come before the first OpenModuleView, which relies on the cells and sprites made here.
// Ends with the avatar panel, its mask and the name highlight switched off.
void PlayerInfoModule::OnModuleCreated() {
    OnTap(*this, closeBtn, [this] { CloseThisView(); });
    OnTap(*this, headBtn, [this] { OpenHeadView(); });
    OnTap(*this, signInMask, [this] { ClickEmpty(); });
    OnTap(*this, changeBtn, [this] { OnChangeClick(); });
    OnTap(*this, beloteTab, [this] { ClickBeloteStatic(); });
    OnTap(*this, coincheTab, [this] { ClickCoincheStatic(); });
    if (nameInputField) {
        const platform::LifeWatch alive = Watch();
        nameInputField->OnSelect().AddListener([this, alive] {
            if (!platform::Expired(alive)) OnInputFileSelected();
        });
        nameInputField->OnEndEdit().AddListener([this, alive](const std::string& text) {
            if (!platform::Expired(alive)) OnEndEdit(text);
        });
    }

    const platform::Sprite normalRing = themes::SpriteManger::GetInterfaceSprite("HeadFrame");
    const platform::Sprite usedRing = themes::SpriteManger::GetInterfaceSprite("HeadFrame_Used");
    // One set serves all cells; the item passed in tells them apart. The mask handler ignores it,
    // since the tip is the same for each locked avatar.
    const HeadIconItem::Handlers handlers{
        [this](HeadIconItem& item) { OnHeadIconClick(item); },
        [this](HeadIconItem& item) { OnADBtnClick(item); },
        [this](HeadIconItem&) { ShowAdTips(); },
    };
    // The arrays run parallel: index i is the same avatar in the widgets, the sprites and
    // headItemList. Where the layout has no cell element, headItemList keeps a null that the later
    // loops skip.
    for (int i = 0; i < kAvatarCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        headSprite[at] = themes::SpriteManger::GetAvatarSprite(i);
        if (itemIconImages[at]) itemIconImages[at]->SetSprite(headSprite[at]);
        platform::Element* cell = itemElements[at];
        if (!cell) continue;
        // Index 5 is column 1 of row 1, so its spot is (-315 + 210, 255 - 180) = (-105, 75).
        cellSpots[at] = kGridFirst + platform::Vec2(kGridStep.x * static_cast<float>(i % kGridColumns),
                                                    kGridStep.y * static_cast<float>(i / kGridColumns));
        HeadIconItem* item = cell->AddComponent<HeadIconItem>();
        item->Init(i, {itemIcons[at], itemRings[at], itemLocks[at], itemLockButtons[at], itemAdButtons[at]}, normalRing,
                   usedRing, handlers);
        headItemList[at] = item;
    }
    if (headView) headView->SetActive(false);
    if (signInMask) signInMask->GetElement().SetActive(false);
    if (nameBgImage) nameBgImage->GetElement().SetActive(false);
}

void PlayerInfoModule::OnDestroy() {
    // Ids from 0 up are live registrations; going back to -1 keeps one from being removed twice.
    if (rewardListenerId >= 0) ui::ActionManager::RemoveVideoADRewardListener(rewardListenerId);
    rewardListenerId = -1;
}

void PlayerInfoModule::OpenModuleView() {
    UIModuleBase::OpenModuleView();
    // Also disarms a hide still pending from a close that this opening interrupts, since hide
    // returns when closing is false.
    closing = false;
    // Heard from the first showing on, for good: a payout may come after the screen has closed.
    if (rewardListenerId < 0) {
        // The id check keeps later openings from adding a second listener, which would count one
        // watched ad twice.
        const platform::LifeWatch alive = Watch();
        rewardListenerId = ui::ActionManager::AddVideoADRewardListener([this, alive] {
            if (!platform::Expired(alive)) UpdateHeadProcess();
        });
    }
    SetBanner(false);
    SetNameInit();
    SetExpUI();
    RefreshItems();
    UpdateHeadImage(HeadInfoManger::CurItemIndex());
    SetStatsInfo(shell::GameConst::GetInstance().gameMode);
    if (signInMask) signInMask->GetElement().SetActive(false);
    if (headView) headView->SetActive(false);
    if (bgMask) {
        // Closing fades this mask to 0, so that tween is stopped and the colour set afresh;
        // otherwise the screen would open without its dimmed background.
        platform::Tweens().Kill(&bgMask->GetElement());
        bgMask->SetColor(kMaskColor);
    }
    OnOutAnimationsFinish();
}

// Plays the entrance. With a banner ready and 100 high, the content rests at y = 50 and starts
// from 50 - 80 = -30; without one it rests at 1 and starts from -79.
void PlayerInfoModule::OnOutAnimationsFinish() {
    if (!content) return;
    services::ADClient* ads = services::ADClient::Instance();
    const float rest = ads && ads->IsBannerADReady() ? ads->UIBannerAdHeight() / 2 : 1;
    platform::Tweens().Kill(content);  // the slide and the fade, both keyed to the element
    content->SetAnchoredPosition({0, rest - kOpenRise});
    platform::AnchoredMoveTo(*content, {0, rest}, kOpenSeconds)
        .SetEase(platform::EaseType::OutExpo)
        .SetRealTime()
        .SetLink(content->Watch());
    // The last close left the group at alpha 0 or part of the way there, so without this fade the
    // content would stay invisible.
    if (contentFade) {
        contentFade->SetAlpha(0);
        platform::FadeTo(*contentFade, 1, kOpenSeconds)
            .SetEase(platform::EaseType::Linear)
            .SetRealTime()
            .SetLink(contentFade->GetElement().Watch());
    }
}

// Only the first call gets through until closing is cleared again. Banner, tips and back stack are
// dealt with at once, while the element stays active until the mask has faded; without a mask
// there is nothing to wait for and it is hidden immediately.
void PlayerInfoModule::CloseThisView() {
    if (closing) return;
    closing = true;
    if (nameInputField) nameInputField->EndEdit();
    if (headView) headView->SetActive(false);
    if (signInMask) signInMask->GetElement().SetActive(false);
    players::TipsManager::GetInstance().CloseTips();
    PlaySound(ui::SoundType::OpenView);
    SetBanner(true);
    // Off the back stack at once, so the next back key goes to the screen beneath.
    if (ui::UIViewController* controller = ui::UIViewController::GetInstance())
        if (controller->Top() == this) controller->PopViewOnly();
    const platform::LifeWatch alive = Watch();
    // May run a second later, so it checks first that the module still exists and that no new
    // opening has cleared closing; a reopened screen must not be switched off.
    auto hide = [this, alive] {
        if (platform::Expired(alive) || !closing) return;
        closing = false;
        GetElement().SetActive(false);
    };
    if (contentFade) {
        platform::Tweens().Kill(&contentFade->GetElement());
        // The content is gone after a third of a second; the mask takes the full second and
        // decides when the element is hidden.
        platform::FadeTo(*contentFade, 0, kCloseSeconds / 3).SetRealTime().SetLink(contentFade->GetElement().Watch());
    }
    if (!bgMask) {
        hide();
        return;
    }
    platform::Tweens().Kill(&bgMask->GetElement());
    platform::FadeTo(*bgMask, 0, kCloseSeconds).SetRealTime().SetLink(bgMask->GetElement().Watch()).OnComplete(hide);
}

// With no stored name the field keeps the text it has.
void PlayerInfoModule::SetNameInit() {
    const std::string& name = PlayerRank::GetInstance().name;
    if (nameInputField && !name.empty()) nameInputField->SetText(ShortName(name));
}

// Bar and numbers come from the same ExpBar value, so they agree. The level is the stored one and
// is not worked out from the experience here.
void PlayerInfoModule::SetExpUI() {
    const PlayerRank& rank = PlayerRank::GetInstance();
    if (levelText) levelText->SetText(LevelText(rank.lelvel));
    const ExpBarValues bar = PlayerRank::ExpBar();
    if (expImage) expImage->SetFillAmount(bar.Fill());
    if (expText) expText->SetText(shell::ComposeForCurrentLanguage({bar.Text()}));
}

// InitItemState yields only Locked or Unlocked, so the avatar in use is marked after the loop;
// done before it, the mark would be overwritten. An index outside 0 to 15 marks no cell.
void PlayerInfoModule::RefreshItems() {
    for (HeadIconItem* item : headItemList)
        if (item) item->InitItemState(HeadInfoManger::GetHeadItemProgress(item->itemIndex));
    const int used = HeadInfoManger::CurItemIndex();
    if (used >= 0 && used < kAvatarCount)
        if (HeadIconItem* item = headItemList[static_cast<std::size_t>(used)]) item->SetUseState();
}

// An index outside 0 to 15 leaves the picture as it was.
void PlayerInfoModule::UpdateHeadImage(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= kAvatarCount) return;
    if (headImage) headImage->SetSprite(headSprite[static_cast<std::size_t>(itemIndex)]);
}

// Two looks are enough: whatever is not Belote is shown as Coinche, here and in SetStatsInfo.
void PlayerInfoModule::SetTabLook(platform::GameMode gameMode) {
    const bool belote = gameMode == platform::GameMode::Belote;
    const platform::Sprite chosen = themes::SpriteManger::GetInterfaceSprite("Button_Gold");
    const platform::Sprite other = themes::SpriteManger::GetInterfaceSprite("Button_Neutral");
    if (beloteTabImage) beloteTabImage->SetSprite(belote ? chosen : other);
    if (coincheTabImage) coincheTabImage->SetSprite(belote ? other : chosen);
}

// Changes only what the screen displays. The game's own mode setting is read by OpenModuleView for
// the first view and is not written here, so looking at the other tab does not switch the game.
void PlayerInfoModule::SetStatsInfo(platform::GameMode gameMode) {
    shownMode = gameMode;
    const bool belote = gameMode == platform::GameMode::Belote;
    SetTabLook(gameMode);
    if (statsTitle) statsTitle->SetText(Localized(belote ? "Belote" : "Coinche"));
    const auto rows = StatsRows(belote ? PlayerStatsInfo::Belote() : PlayerStatsInfo::Coinche());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (statValues[i]) statValues[i]->SetText(shell::ComposeForCurrentLanguage({rows[i]}));
}

// Scroll progress goes back to 0, so the new rows do not open at the place where the other mode
// was left. Tapping the tab already shown resets the scroll and reads the figures again.
void PlayerInfoModule::ClickBeloteStatic() {
    if (statsScroll) statsScroll->SetVerticalProgress(0);
    PlaySound(ui::SoundType::CommonBtnClick);
    SetStatsInfo(platform::GameMode::Belote);
}

void PlayerInfoModule::ClickCoincheStatic() {
    if (statsScroll) statsScroll->SetVerticalProgress(0);
    PlaySound(ui::SoundType::CommonBtnClick);
    SetStatsInfo(platform::GameMode::Coinche);
}

// Gives focus and no more; the highlight and the whole name come from OnInputFileSelected, which
// listens to the field's select event.
void PlayerInfoModule::OnChangeClick() {
    if (nameInputField) nameInputField->Focus();
}

// Puts the whole name in place of the shortened one before editing. OnEndEdit stores whatever the
// field holds, so without this, ending the edit unchanged would save the cut name.
void PlayerInfoModule::OnInputFileSelected() {
    const std::string& name = PlayerRank::GetInstance().name;
    if (nameInputField && !name.empty()) nameInputField->SetText(name);
    if (nameBgImage) nameBgImage->GetElement().SetActive(true);
}

// Text that is not empty is stored whole and saved, then shown shortened; empty text leaves the
// stored name and its file alone. The button is logged in both cases, even if the name is the same
// as before.
void PlayerInfoModule::OnEndEdit(const std::string& text) {
    if (nameBgImage) nameBgImage->GetElement().SetActive(false);
    services::LogManager::GetInstance().LogSceneButton("NameChange");
    PlayerRank& rank = PlayerRank::GetInstance();
    if (!text.empty()) {
        rank.name = text;
        PlayerRank::RankSave();
    }
    // An emptied field shows the stored name again.
    SetNameInit();
}

// Moves each cell to the spot of its sibling index, not of its avatar number, so the sibling
// indexes have to be set first. A cell with sibling index 4 starts the second row at (-315, 75).
void PlayerInfoModule::LayOutHeadItems() {
    for (std::size_t at = 0; at < headItemList.size(); ++at)
        if (HeadIconItem* item = headItemList[at]) {
            platform::Element& cell = item->GetElement();
            const int spot = cell.SiblingIndex();
            if (spot >= 0 && spot < kAvatarCount) cell.SetAnchoredPosition(cellSpots[static_cast<std::size_t>(spot)]);
        }
}

// Sorts on each opening, so an avatar unlocked since the last one moves forward now and not while
// the panel is in view.
void PlayerInfoModule::OpenHeadView() {
    PlaySound(ui::SoundType::OpenView);
    if (signInMask) signInMask->GetElement().SetActive(true);
    // Unlocked and in-use avatars first, each group in its own order.
    std::array<HeadIconItem*, kAvatarCount> order = headItemList;
    // With avatars 0, 3 and 5 open, the order becomes 0, 3, 5, 1, 2, 4, 6 and so on. Missing cells
    // count as locked and are given no place below. A copy is sorted because headItemList must
    // stay indexed by avatar number.
    std::stable_partition(order.begin(), order.end(),
                          [](const HeadIconItem* item) { return item && item->myState != HeadIconState::Locked; });
    int place = 0;
    for (HeadIconItem* item : order)
        if (item) item->GetElement().SetSiblingIndex(place++);
    LayOutHeadItems();
    if (headView) headView->SetActive(true);
}

// Answers a tap on signInMask, which OpenHeadView raises together with the avatar panel, so both
// go down together along with a tip that may be showing.
void PlayerInfoModule::ClickEmpty() {
    if (signInMask) signInMask->GetElement().SetActive(false);
    PlaySound(ui::SoundType::OpenView);
    if (headView && headView->ActiveSelf()) headView->SetActive(false);
    players::TipsManager::GetInstance().CloseTips();
}

// Reached only from an Unlocked cell, as the cell itself checks its state. The previous index is
// read before SetCurItemIndex replaces it: going from 2 to 5 returns cell 2 to Unlocked and marks
// cell 5, so that one cell at a time is Used.
void PlayerInfoModule::OnHeadIconClick(HeadIconItem& item) {
    const int previous = HeadInfoManger::CurItemIndex();
    if (item.itemIndex == previous) return;
    PlaySound(ui::SoundType::CommonBtnClick);
    UpdateHeadImage(item.itemIndex);
    services::LogManager::GetInstance().LogSceneButton("HeadChange");
    if (previous >= 0 && previous < kAvatarCount)
        if (HeadIconItem* old = headItemList[static_cast<std::size_t>(previous)]) old->SetUnlockedState();
    item.SetUseState();
    HeadInfoManger::SetCurItemIndex(item.itemIndex);
}

// The avatar and the reward type are noted before the video starts, because the reward listener is
// handed neither and reads both from where they are left here.
void PlayerInfoModule::OnADBtnClick(HeadIconItem& item) {
    adClickIndex = item.itemIndex;
    services::ADClient::rewardType = services::RewardType::HeadChange;
    services::ADClient* ads = services::ADClient::Instance();
    if (ads && ads->IsRewardADReady())
        ads->TryShowRewardVideo();
    else
        ShowNoAdTips();
}

// Called for each video reward, so those meant for another purpose are sorted out by type first.
// The watch is counted before the progress is read, or the cell would show the state before this
// ad. A cell in use is left alone, as InitItemState would turn it back to Unlocked.
void PlayerInfoModule::UpdateHeadProcess() {
    if (services::ADClient::rewardType != services::RewardType::HeadChange) return;
    if (adClickIndex < 0 || adClickIndex >= kAvatarCount) return;
    const int index = adClickIndex;
    HeadInfoManger::UpdateWatchAdCount(index);
    HeadIconItem* item = headItemList[static_cast<std::size_t>(index)];
    if (!item || item->myState == HeadIconState::Used) return;
    item->InitItemState(HeadInfoManger::GetHeadItemProgress(index));
}

void PlayerInfoModule::ShowAdTips() {
    players::TipsManager::GetInstance().ShowNormalTips(kTipsSeconds, "ADTips");
}

void PlayerInfoModule::ShowNoAdTips() {
    players::TipsManager::GetInstance().ShowNormalTips(kTipsSeconds, "NOADS");
}

// Null for an index out of range and also for an avatar whose cell was not built.
const HeadIconItem* PlayerInfoModule::Item(int index) const {
    return index >= 0 && index < kAvatarCount ? headItemList[static_cast<std::size_t>(index)] : nullptr;
}

// The reverse of headItemList: the slot is the place in the panel, the value the avatar there.
// With avatars 0, 3 and 5 sorted to the front it begins 0, 3, 5; a place without a cell holds -1.
std::array<int, PlayerInfoModule::kAvatarCount> PlayerInfoModule::PanelOrder() const {
    std::array<int, kAvatarCount> order{};
    order.fill(-1);
    for (const HeadIconItem* item : headItemList)
        if (item) {
            const int spot = item->GetElement().SiblingIndex();
            if (spot >= 0 && spot < kAvatarCount) order[static_cast<std::size_t>(spot)] = item->itemIndex;
        }
    return order;
}

bool PlayerInfoModule::HeadViewShown() const {
    return headView && headView->ActiveSelf();
}

// Rows run from 0 to 18; a row outside them, or one without its text widget, gives an empty
// string.
std::string PlayerInfoModule::StatText(int row) const {
    if (row < 0 || row >= kStatsRowCount) return {};
    const platform::Text* text = statValues[static_cast<std::size_t>(row)];
    return text ? text->GetText() : std::string();
}

// The field's own text, so outside an edit it is the shortened name and not the one PlayerRank
// stores.
std::string PlayerInfoModule::ShownName() const {
    return nameInputField ? nameInputField->GetText() : std::string();
}

bool PlayerInfoModule::NameHighlighted() const {
    return nameBgImage && nameBgImage->GetElement().ActiveSelf();
}

}  // namespace progress
