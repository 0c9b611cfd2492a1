/*
 * Shows the level-up banner: it pops in, settles, holds and fades, all in one sequence that Play
 * builds and that ends in Finish. Parts are looked up by name, and missing ones are left out. Taps
 * go to CompleteNow, which finishes the same sequence early but only once the banner has settled.
 */
#include "progress/ending/LvlUp.h"

#include "platform/engine/Element.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "platform/time/TweenManager.h"
#include "progress/rank/BeloteRankManager.h"
#include "progress/rank/LevelText.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/SoundManager.h"

namespace progress {

void LvlUp::Play(int oldLevel, int newLevel, std::function<void()> finished) {
    onFinished = std::move(finished);
    platform::Element& root = GetElement();
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::LevelUp_New);

    platform::Element* word = root.FindDescendant("Word#");
    if (auto* picture = word ? word->GetComponent<platform::Image>() : nullptr) {
        picture->SetSprite(themes::SpriteManger::GetLanguageSprite("LEVEL UP"));
        picture->SetNativeSize();
    }
    platform::Element* levels = root.FindDescendant("LvlText#");
    shown = LevelUpText(oldLevel, newLevel);
    if (auto* text = levels ? levels->GetComponent<platform::Text>() : nullptr) text->SetText(shown);

    platform::Element* rays = root.FindDescendant("Rays#");
    if (rays) platform::RotateTo(*rays, kRaysDegrees, kRaysSeconds).SetEase(platform::EaseType::Linear);

    platform::Element* banner = root.FindDescendant("Banner#");
    // Without a "Banner#" element the whole effect is scaled instead.
    if (!banner) banner = &root;
    banner->SetLocalScale({0, 0, 1});
    const platform::LifeWatch alive = Watch();
    sequence = platform::Tweens().NewSequence();
    sequence.Append(platform::ScaleTo(*banner, kPopScale, kPopSeconds).SetEase(platform::EaseType::OutQuad));
    sequence.Append(platform::ScaleTo(*banner, 1, kSettleSeconds));
    // Placed after the pop and the settle, so settled turns true only when the banner stands at
    // full size.
    sequence.AppendCallback([this, alive] {
        if (!platform::Expired(alive)) settled = true;
    });
    sequence.AppendInterval(kHoldSeconds);
    // Text, picture and background go together; the background's fade is the banner's end.
    bool first = true;
    // The first part present is appended after the hold and the others join it, so all fade at
    // once. If levels is missing, word becomes the appended one; joining it instead would make it
    // fade during the hold.
    for (platform::Element* part : {levels, word, root.FindDescendant("Dim#"), rays}) {
        if (!part) continue;
        platform::Tween fade = platform::FadeTo(*part, 0, kFadeSeconds);
        if (first)
            sequence.Append(fade);
        else
            sequence.Join(fade);
        first = false;
    }
    sequence.OnComplete([this, alive] {
        if (!platform::Expired(alive)) Finish();
    });
    sequence.SetTarget(this).SetLink(alive);

    for (std::string_view catcherName : {"Dim#", "SkipCatcher#"})
        if (platform::Element* catcher = root.FindDescendant(catcherName))
            if (auto* button = catcher->GetComponent<platform::Button>())
                button->OnClick().AddListener([this, alive] {
                    if (!platform::Expired(alive)) CompleteNow();
                });
}

void LvlUp::CompleteNow() {
    // An early tap is dropped, not remembered; the player has to tap again once the banner has
    // settled.
    if (!settled) return;
    if (sequence.IsActive())
        sequence.Complete();
    else
        Finish();
}

void LvlUp::Finish() {
    // Cleared ahead of the check below, so the flag goes down even when no callback is left to
    // run.
    BeloteRankManager::GetInstance().lvlupNeedPlay = false;
    if (!onFinished) return;
    // Emptied before the call, so a second Finish reports nothing and the callback may destroy
    // this banner.
    auto finished = std::move(onFinished);
    onFinished = nullptr;
    finished();
}

}  // namespace progress
