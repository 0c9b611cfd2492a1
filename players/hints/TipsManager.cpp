/*
 * Creates a text hint, slides and fades it in, and removes it after a delay or on request. The two
 * keyed entry points localize their text and meet in ShowText, which does nothing while hints are
 * off or one still exists. Showing, closing and removing each advance serial, so a delayed step
 * holding an older number knows it is out of date. The element can disappear with its canvas, so
 * later access goes through tipsTextObj.
 */
#include "players/hints/TipsManager.h"

#include "platform/core/Log.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Text.h"
#include "platform/time/Ease.h"
#include "platform/time/MainLoop.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "platform/time/TweenManager.h"
#include "shell/localization/LanguageService.h"
#include "shell/settings/GameConst.h"
#include "shell/ui/AssetManager.h"
#include "shell/ui/SoundManager.h"

namespace players {

namespace {

// The label may sit on a child or on the hint itself; null means the template has neither.
platform::Text* TipText(platform::Element& hint) {
    if (platform::Element* child = hint.FindChild("TipText#")) return child->GetComponent<platform::Text>();
    return hint.GetComponent<platform::Text>();
}

}  // namespace

void TipsManager::ShowNormalTips(double showTime, const std::string& tipsKey, const std::string& extraInfo,
                                 bool gameTips) {
    ShowText(Text(tipsKey, extraInfo), showTime, gameTips);
}

void TipsManager::ShowYourTurnTips(const std::string& tipsKey, const std::string& extraInfo, bool gameTips) {
    ShowText(Text(tipsKey, extraInfo), 0, gameTips);
}

std::string TipsManager::Text(const std::string& tipsKey, const std::string& extraInfo) const {
    shell::LanguageService& language = shell::LanguageService::GetInstance();
    if (extraInfo.empty()) return language.GetStringByKey(tipsKey, "Not Found");
    return language.GetStringByKey(tipsKey, "Not Found", {extraInfo});
}

void TipsManager::ShowText(const std::string& text, double showTime, bool gameTips) {
    if (!shell::GameConst::GetInstance().tipsOpen || IsShowing()) return;
    platform::Scene& scene = platform::CurrentScene();
    platform::Element& root = gameTips ? scene.GameCanvasRoot() : scene.UICanvasRoot();
    platform::Element* hint = ui::AssetManager::GetInstance().InstantiateAsset(kAssetName, root);
    if (!hint) return;  // logged by the asset table
    shown = hint;
    shownLife = hint->Watch();
    closing = false;
    // If this hint gets 1 and CloseTips then raises serial to 2, the waiting hold wakes, sees 2
    // instead of 1 and leaves the hint alone.
    const std::uint64_t mine = ++serial;
    hint->SetAsLastSibling();  // over everything else of its layer
    if (platform::Text* label = TipText(*hint)) label->SetText(text);
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::Tips);

    const platform::Vec2 start = hint->AnchoredPosition();
    if (auto* fade = hint->GetComponent<platform::FadeGroup>()) fade->SetAlpha(0);
    platform::AnchoredMoveTo(*hint, {start.x, kRestY}, kSlideSeconds)
        .SetEase(platform::EaseType::OutQuad)
        .SetRealTime();
    platform::FadeTo(*hint, 1, 1).SetRealTime();
    if (showTime <= 0) return;
    // Everything the coroutine needs is passed as a parameter, since parameters are copied into
    // its frame while captures would die with this local lambda.
    auto hold = [](TipsManager* self, std::uint64_t which, double seconds) -> platform::Sequence {
        // The slide is added to the hold: a showTime of 2 starts the fade-out after 3.3 seconds.
        co_await platform::WaitRealSeconds(kSlideSeconds + seconds);
        if (self->serial == which) self->CloseTips();
    };
    platform::Sequences().Start(hold(this, mine, showTime), {hint, hint->Watch()});
}

void TipsManager::CloseTips() {
    platform::Element* hint = tipsTextObj();
    if (!hint || closing) return;
    // Keeps a second call from restarting the fade.
    closing = true;
    const std::uint64_t mine = ++serial;
    // Stops the entry slide and fade, which would otherwise compete with the fade-out.
    platform::Tweens().Kill(hint);
    platform::FadeTo(*hint, 0, 0.5).SetRealTime().OnComplete([this, mine] {
        // If RemoveNow ran during the fade, serial has moved on and a newer hint must not be
        // destroyed here.
        if (serial == mine) RemoveNow();
    });
}

void TipsManager::RemoveNow() {
    ++serial;
    closing = false;
    if (platform::Element* hint = tipsTextObj()) {
        platform::Tweens().Kill(hint);
        hint->Destroy();
    }
    shown = nullptr;
}

bool TipsManager::IsShowing() const {
    return tipsTextObj() != nullptr;
}

platform::Element* TipsManager::tipsTextObj() const {
    // Expiry is tested before IsDestroyed, because the pointer may only be followed while its
    // watch is alive.
    if (!shown || platform::Expired(shownLife) || shown->IsDestroyed()) return nullptr;
    return shown;
}

}  // namespace players
