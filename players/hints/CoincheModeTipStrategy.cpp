/*
 * Shows and dismisses a hint whose visibility depends on stored preferences and on a game count
 * supplied from outside. The source must be set before ShowTipCoinche, or the hint stays hidden.
 * OffTipCoinche writes the key that shouldTipCoinche checks, which ends the cycle.
 */
#include "players/hints/CoincheModeTipStrategy.h"

#include <utility>

#include "platform/core/AppContext.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/Element.h"
#include "platform/engine/ElementTweens.h"
#include "platform/time/Ease.h"
#include "shell/settings/GameData.h"
#include "shell/settings/PlayPrefConstant.h"

namespace players {

namespace {

std::function<int()>& CoincheGamesPlayed() {
    // A function-local static is built on first use, so the source can be set at any point during
    // startup.
    static std::function<int()> source;
    return source;
}

}  // namespace

void CoincheModeTipStrategy::SetCoincheGamesPlayedSource(std::function<int()> source) {
    CoincheGamesPlayed() = std::move(source);
}

bool CoincheModeTipStrategy::shouldTipCoinche() {
    platform::PreferenceStore& store = platform::Preferences();
    const char* newPlayer = shell::PlayPrefConstant::IsNewPlayer;
    const bool returning = store.HasKey(newPlayer) && store.GetInt(newPlayer, 0) != 0;
    if (!returning || store.HasKey(shell::StoredKeys::HasTipCoinche)) return false;
    const std::function<int()>& played = CoincheGamesPlayed();
    // An empty function tests false, so it is never called.
    return played && played() == 0;
}

void CoincheModeTipStrategy::ShowTipCoinche(platform::Element& rectTransform) {
    if (!shouldTipCoinche()) return;
    rectTransform.SetActive(true);
    rectTransform.SetLocalScale({0, 1, 1});
    platform::ScaleTo(rectTransform, 1, kFoldSeconds)
        .SetEase(platform::EaseType::OutBack)
        .SetLink(rectTransform.Watch());
}

void CoincheModeTipStrategy::OffTipCoinche(platform::Element& rectTransform) {
    // The key is written only if the hint was active, so a hidden hint is not marked as dismissed.
    if (!rectTransform.ActiveSelf()) return;
    // Stored before the fold starts, so an interrupted animation still counts as a dismissal.
    platform::Preferences().SetInt(shell::StoredKeys::HasTipCoinche, 1);
    platform::Element* tip = &rectTransform;
    platform::ScaleTo(rectTransform, platform::Vec3{0, 1, 1}, kFoldSeconds)
        .SetEase(platform::EaseType::InBack)
        .SetLink(rectTransform.Watch())
        .OnComplete([tip] { tip->SetActive(false); });
}

}  // namespace players
