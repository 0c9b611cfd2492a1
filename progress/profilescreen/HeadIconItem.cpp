/*
 * Keeps the state and look of one avatar cell. Init wires the buttons, InitItemState derives
 * Locked or Unlocked from the progress, and the panel then moves single cells between Unlocked and
 * Used. Each click method checks the state before it passes the cell on, so the state decides
 * which taps reach the panel.
 */
#include "progress/profilescreen/HeadIconItem.h"

#include "platform/engine/Element.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"

namespace progress {
namespace {

// The handler holds a raw pointer to the cell, so the watch is tested before each call.
void OnTap(platform::Button* button, platform::LifeWatch alive, std::function<void()> handler) {
    if (!button) return;
    button->OnClick().AddListener([alive, handler = std::move(handler)] {
        if (!platform::Expired(alive)) handler();
    });
}

}  // namespace

void HeadIconItem::Init(int index, const Parts& cellParts, platform::Sprite normalRing, platform::Sprite usedRing,
                        Handlers cellHandlers) {
    itemIndex = index;
    parts = cellParts;
    ringSprites[0] = std::move(normalRing);
    ringSprites[1] = std::move(usedRing);
    handlers = std::move(cellHandlers);
    const platform::LifeWatch alive = Watch();
    OnTap(parts.icon, alive, [this] { OnHeadIconClick(); });
    OnTap(parts.adBtn, alive, [this] { OnADBtnClick(); });
    OnTap(parts.lockMaskBtn, alive, [this] { OnHeadMaskClick(); });
}

void HeadIconItem::ShowLock(bool locked) {
    if (parts.adBtn) parts.adBtn->GetElement().SetActive(locked);
    if (parts.lockMask) parts.lockMask->GetElement().SetActive(locked);
}

// At progress 0.25 the ring is filled to 0.25 and the mask to 0.75; from 1 on the cell is
// unlocked, and below 0 counts as 0. The result is never Used, so the panel has to call
// SetUseState again afterwards.
void HeadIconItem::InitItemState(float unLockProgress) {
    const bool unlocked = unLockProgress >= 1;
    myState = unlocked ? HeadIconState::Unlocked : HeadIconState::Locked;
    ShowLock(!unlocked);
    const float progress = unLockProgress < 0 ? 0 : unLockProgress;
    if (parts.ring) {
        parts.ring->SetSprite(ringSprites[0]);
        parts.ring->SetFillAmount(unlocked ? 1 : progress);
    }
    if (parts.lockMask && !unlocked) parts.lockMask->SetFillAmount(1 - progress);
}

// Leaves the fill alone: the panel calls this on the cell that was in use, whose ring SetUseState
// had filled.
void HeadIconItem::SetUnlockedState() {
    myState = HeadIconState::Unlocked;
    if (parts.ring) parts.ring->SetSprite(ringSprites[0]);
}

void HeadIconItem::SetUseState() {
    myState = HeadIconState::Used;
    if (parts.ring) {
        parts.ring->SetSprite(ringSprites[1]);
        parts.ring->SetFillAmount(1);
    }
}

void HeadIconItem::OnHeadIconClick() {
    // A locked avatar lies under its mask, which takes the tap; a stray tap still chooses nothing.
    if (myState != HeadIconState::Unlocked) return;
    if (handlers.iconClick) handlers.iconClick(*this);
}

void HeadIconItem::OnADBtnClick() {
    if (myState == HeadIconState::Locked && handlers.adClick) handlers.adClick(*this);
}

void HeadIconItem::OnHeadMaskClick() {
    if (myState == HeadIconState::Locked && handlers.maskClick) handlers.maskClick(*this);
}

}  // namespace progress
