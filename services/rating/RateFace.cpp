/*
 * Animates the face with four endless sequences for eyes, brows, hands and tears, all started by
 * Play under one owner so that Stop can end them together. SetMood flips the mouth at once, while
 * blinking, brows and tears pick up the new mood on their next round. Null parts are skipped. Stop
 * writes to the parts of the last Play, so those have to exist whenever it runs.
 */
#include "services/rating/RateFace.h"

#include <array>

#include "platform/engine/Element.h"
#include "platform/engine/ElementTweens.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "platform/time/TweenManager.h"

namespace services {
namespace {

constexpr float kBrowTilt = 14;   // degrees, inner ends raised: a worried look
constexpr float kHandSwing = 16;  // degrees either side of upright
constexpr float kTearFall = 70;   // layout units down the cheek
constexpr float kBrowLift = 8;

platform::Tween RealTime(platform::Tween tween, platform::Element& target) {
    return tween.SetRealTime().SetLink(target.Watch());
}

}  // namespace

void RateFace::SetMood(int stars) {
    mood = stars;
    ShowMouth();
}

void RateFace::ShowMouth() {
    // The mouth picture is a smile; the face frowns until three stars.
    if (face.mouth) face.mouth->SetLocalScale({1, mood >= 3 ? 1.0f : -1.0f, 1});
}

// The order fixes the index of each pose in rest, so Play and Stop both go through it.
std::array<platform::Element*, 9> RateFace::Parts() const {
    return {face.leftEye,  face.rightEye,  face.leftBrow, face.rightBrow, face.mouth,
            face.leftHand, face.rightHand, face.leftTear, face.rightTear};
}

void RateFace::Play(const RateFaceParts& parts, platform::LifeWatch link) {
    // Runs before the new parts are stored, so a face still in motion is first returned to rest.
    Stop();
    face = parts;
    if (!restTaken) {
        // Taken once: a face stopped mid-movement must not make that its new rest.
        const auto all = Parts();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i]) rest[i] = {all[i]->AnchoredPosition(), all[i]->Rotation(), all[i]->LocalScale()};
        restTaken = true;
    }
    ShowMouth();
    auto& sequences = platform::Sequences();
    sequences.Start(Blink(), {this, link});
    sequences.Start(Brows(), {this, link});
    sequences.Start(Hands(), {this, link});
    sequences.Start(Tears(), {this, link});
}

void RateFace::Stop() {
    platform::Sequences().StopAll(this);
    const auto all = Parts();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i]) continue;
        // A live tween would overwrite the pose set below on its next step.
        platform::Tweens().Kill(all[i]);
        if (!restTaken) continue;
        all[i]->SetAnchoredPosition(rest[i].position);
        all[i]->SetRotation(rest[i].rotation);
        all[i]->SetLocalScale(rest[i].scale);
    }
    // Restoring the rest scale undoes the mouth's flip, so the mood is applied again.
    ShowMouth();
}

platform::Sequence RateFace::Blink() {
    const std::array<platform::Element*, 2> eyes = {face.leftEye, face.rightEye};
    for (;;) {
        co_await platform::WaitRealSeconds(mood >= 3 ? 2.6 : 1.8);
        for (platform::Element* eye : eyes) {
            if (!eye) continue;
            // Two yoyo loops of 0.08 seconds close and reopen the eye in 0.16, within the 0.2 wait
            // below.
            RealTime(platform::ScaleTo(*eye, platform::Vec3{1, 0.1f, 1}, 0.08), *eye)
                .SetLoops(2, platform::LoopType::Yoyo)
                .SetEase(platform::EaseType::InOutQuad);
        }
        co_await platform::WaitRealSeconds(0.2);
    }
}

platform::Sequence RateFace::Brows() {
    const struct {
        platform::Element* brow;
        float side;  // -1 left, +1 right
    } brows[] = {{face.leftBrow, -1}, {face.rightBrow, 1}};
    // Every lift is measured from the positions taken here, so the brows do not drift upwards
    // round by round.
    std::array<platform::Vec2, 2> rest{};
    for (int i = 0; i < 2; ++i)
        if (brows[i].brow) rest[i] = brows[i].brow->AnchoredPosition();
    for (bool up = true;; up = !up) {
        for (int i = 0; i < 2; ++i) {
            platform::Element* brow = brows[i].brow;
            if (!brow) continue;
            // Worried brows rise at the inner ends; a content face holds them level.
            const float tilt = mood >= 3 ? 0 : -brows[i].side * kBrowTilt * (up ? 1.0f : 0.6f);
            // Worried, the left brow alternates between 14 and 8.4 degrees and the right between
            // -14 and -8.4; from three stars on both go to 0 but keep bobbing up and down.
            RealTime(platform::RotateTo(*brow, tilt, 0.35), *brow).SetEase(platform::EaseType::InOutSine);
            RealTime(platform::AnchoredMoveTo(*brow, rest[i] + platform::Vec2{0, up ? kBrowLift : 0}, 0.35), *brow)
                .SetEase(platform::EaseType::InOutSine);
        }
        co_await platform::WaitRealSeconds(up ? 0.9 : 1.3);
    }
}

platform::Sequence RateFace::Hands() {
    // The left hand goes between 16 and -6.4 degrees and the right mirrors it 0.12 seconds later.
    // One pass takes 0.12 + 0.48 = 0.6 seconds, so both 0.45 tweens have time to end before the
    // next.
    for (bool out = true;; out = !out) {
        // Both hands wave towards the stars, one a beat behind the other.
        if (face.leftHand)
            RealTime(platform::RotateTo(*face.leftHand, out ? kHandSwing : -kHandSwing * 0.4f, 0.45), *face.leftHand)
                .SetEase(platform::EaseType::InOutSine);
        co_await platform::WaitRealSeconds(0.12);
        if (face.rightHand)
            RealTime(platform::RotateTo(*face.rightHand, out ? -kHandSwing : kHandSwing * 0.4f, 0.45), *face.rightHand)
                .SetEase(platform::EaseType::InOutSine);
        co_await platform::WaitRealSeconds(0.48);
    }
}

platform::Sequence RateFace::Tears() {
    const std::array<platform::Element*, 2> tears = {face.leftTear, face.rightTear};
    std::array<platform::Vec2, 2> start{};
    for (int i = 0; i < 2; ++i)
        if (tears[i]) start[i] = tears[i]->AnchoredPosition();
    for (int round = 0;; ++round) {
        for (int i = 0; i < 2; ++i) {
            platform::Element* tear = tears[i];
            if (!tear) continue;
            // Checked at the start of a round, so after a good rating a falling tear is hidden
            // only when the next round begins.
            tear->SetActive(Crying());
            if (!Crying()) continue;
            tear->SetAnchoredPosition(start[i]);
            tear->SetLocalScale({0.4f, 0.4f, 1});
            // The tears take turns, so the face never looks frozen.
            const double delay = (round + i) % 2 == 0 ? 0 : 0.5;
            // In round 0 the left tear starts at once and the right after 0.5 seconds; in round 1
            // they swap. A tear grows first, begins to fall 0.25 seconds into its turn and starts
            // fading at 1.0.
            RealTime(platform::ScaleTo(*tear, 1.0f, 0.3), *tear).SetDelay(delay).SetEase(platform::EaseType::OutBack);
            RealTime(platform::AnchoredMoveTo(*tear, start[i] - platform::Vec2{0, kTearFall}, 1.1), *tear)
                .SetDelay(delay + 0.25)
                .SetEase(platform::EaseType::InQuad);
            RealTime(platform::FadeTo(*tear, 1, 0.05), *tear).SetDelay(delay);
            RealTime(platform::FadeTo(*tear, 0, 0.35), *tear).SetDelay(delay + 1.0);
        }
        co_await platform::WaitRealSeconds(1.7);
    }
}

}  // namespace services
