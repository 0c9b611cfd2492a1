/*
 * Drops a banner into view, bounces it, holds it and fades it out, then reports back once. Play
 * looks up the parts, builds the tween sequence and connects the skip button. The natural end and
 * a tap both arrive at Finish, which hands control to the stored callback.
 */
#include "progress/animations/RoundCompleteAnim.h"

#include "platform/engine/Element.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/time/TweenManager.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/SoundManager.h"

namespace progress {

void RoundCompleteAnim::Play(std::function<void()> finished) {
    onFinished = std::move(finished);
    platform::Element& root = GetElement();
    rectangle = root.FindDescendant("Band#");
    // Without a separate band the whole root is animated instead.
    if (!rectangle) rectangle = &root;
    if (platform::Element* word = root.FindDescendant("Word#")) {
        finisheImage = word->GetComponent<platform::Image>();
        if (finisheImage) {
            finisheImage->SetSprite(themes::SpriteManger::GetLanguageSprite("FINISHED"));
            // The word's picture depends on the language, so its size is taken from the new
            // sprite.
            finisheImage->SetNativeSize();
        }
    }
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::GameComplete);

    platform::Element& band = *rectangle;
    band.SetAnchoredPosition({band.AnchoredPosition().x, kDropFromHeight});
    band.SetLocalScale({1, 1, 1});
    const float x = band.AnchoredPosition().x;
    sequence = platform::Tweens().NewSequence();
    // Each Append starts a new stage and the Join after it runs alongside, so squash and movement
    // stay in step.
    sequence.Append(platform::ScaleTo(band, platform::Vec3{0.9f, 1.1f, 1}, kDropSeconds));
    sequence.Join(platform::AnchoredMoveTo(band, {x, 0}, kDropSeconds).SetEase(platform::EaseType::InCubic));
    sequence.Append(platform::ScaleTo(band, platform::Vec3{1.05f, 0.95f, 1}, kBounceSeconds));
    sequence.Join(platform::AnchoredMoveTo(band, {x, kBounceHeight}, kBounceSeconds));
    sequence.Append(platform::ScaleTo(band, 1, kSettleSeconds));
    sequence.Join(platform::AnchoredMoveTo(band, {x, kSettleHeight}, kSettleSeconds));
    sequence.AppendInterval(kHoldSeconds);
    // The word has its own fade next to the band's; without an image only the band fades.
    if (finisheImage) {
        sequence.Append(platform::FadeTo(*finisheImage, 0, kFadeSeconds));
        sequence.Join(platform::FadeTo(band, 0, kFadeSeconds));
    } else {
        sequence.Append(platform::FadeTo(band, 0, kFadeSeconds));
    }
    // Both callbacks capture this, so they test the watch before touching the object.
    const platform::LifeWatch alive = Watch();
    sequence.OnComplete([this, alive] {
        if (!platform::Expired(alive)) Finish();
    });
    sequence.SetTarget(this).SetLink(alive);

    // The whole screen is the tap area, so a tap anywhere skips the banner.
    if (platform::Element* catcher = root.FindDescendant("SkipCatcher#"))
        if (auto* button = catcher->GetComponent<platform::Button>())
            button->OnClick().AddListener([this, alive] {
                if (!platform::Expired(alive)) CompleteNow();
            });
}

void RoundCompleteAnim::CompleteNow() {
    // Completing an active sequence triggers its OnComplete, which calls Finish; with no sequence
    // running, Finish has to be called directly.
    if (sequence.IsActive())
        sequence.Complete();
    else
        Finish();
}

void RoundCompleteAnim::Finish() {
    if (!onFinished) return;
    // The callback is moved out and the member cleared before the call, so a repeated or nested
    // Finish finds nothing to run, and the function being executed does not depend on this object
    // surviving.
    auto finished = std::move(onFinished);
    onFinished = nullptr;
    finished();
}

}  // namespace progress
