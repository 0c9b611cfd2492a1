/*
 * Plays the experience award as several animations started together by Play: the panel fade, the
 * award text, a timer for the table's bar and one sequence per light. The sequence of the closing
 * light decides when the effect ends, by calling Finish. A tap completes that sequence early and
 * so takes the same way out. Finish can be reached more than once, but onFinished is emptied the
 * first time, so the caller is told once; barPlayed likewise keeps the bar from filling twice.
 */
#include "progress/ending/GetExpSmall.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Element.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "platform/time/TweenManager.h"
#include "shell/ui/SoundManager.h"

namespace progress {
namespace {

// Lights are numbered from 0, so the first is "Light0#"; null means there is none with that
// number.
platform::Element* LightNumbered(platform::Element& root, int number) {
    return root.FindDescendant("Light" + std::to_string(number) + "#");
}

}  // namespace

// The text is chosen from the result alone, not from the experience actually added; anything other
// than a win or a hanging deal reads "+5".
std::string GetExpSmall::AwardText(services::TurnMatchResult result) {
    switch (result) {
        case services::TurnMatchResult::WIN:
            return "+15";
        case services::TurnMatchResult::HANGING:
            return "+10";
        case services::TurnMatchResult::LOSE:
            break;
    }
    return "+5";
}

// A quadratic Bezier curve whose control point is the corner. From (0, 0) to a badge at (100, 200)
// the corner is (100, 0): step 1 gives (19, 2), step 5 gives (75, 50) and step 10 the badge
// itself. The start is not among the points, since step begins at 1.
std::vector<platform::Vec2> GetExpSmall::FlightPath(platform::Vec2 from, platform::Vec2 badge) {
    const platform::Vec2 corner{badge.x, from.y};
    std::vector<platform::Vec2> points;
    for (int step = 1; step <= 10; ++step) {
        const float t = static_cast<float>(step) / 10;
        const float u = 1 - t;
        points.push_back({u * u * from.x + 2 * u * t * corner.x + t * t * badge.x,
                          u * u * from.y + 2 * u * t * corner.y + t * t * badge.y});
    }
    return points;
}

void GetExpSmall::Play(services::TurnMatchResult result, Target aim, std::function<void()> finished) {
    target = std::move(aim);
    onFinished = std::move(finished);
    const platform::LifeWatch alive = Watch();
    platform::Element& root = GetElement();

    if (target.panel) {
        target.panel->SetActive(true);
        if (auto* plate = target.panel->GetComponent<platform::Image>()) plate->SetAlpha(0);
        panelFade = platform::FadeTo(*target.panel, 1, kPanelFadeSeconds);
    }
    // The bar fills once the lights are well on their way.
    platform::Tweens()
        .Counter(0, 1, kBarDelaySeconds, [](float) {})
        .SetTarget(this)
        .SetLink(alive)
        .OnComplete([this, alive] {
            // The counter above serves only as a timer. If a tap has already ended the effect,
            // Finish has filled the bar and nothing is left to do.
            if (platform::Expired(alive) || barPlayed) return;
            barPlayed = true;
            if (target.playBar) target.playBar();
        });

    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::GetExp);
    if (platform::Element* gain = root.FindDescendant("Gain#")) {
        if (auto* text = gain->GetComponent<platform::Text>()) {
            text->SetText(AwardText(result));
            text->SetAlpha(0);
            platform::TweenSequence fade = platform::Tweens().NewSequence();
            fade.Append(platform::FadeTo(*text, 1, kTextFadeInSeconds));
            fade.Append(platform::FadeTo(*text, 0, kTextFadeOutSeconds));
            fade.SetLink(gain->Watch());
        }
        const platform::Vec3 at = gain->LocalPosition();
        platform::LocalMoveTo(*gain, {at.x, kTextHeight, at.z}, kTextRiseSeconds);
    }
    StartLights();

    if (platform::Element* catcher = root.FindDescendant("SkipCatcher#"))
        if (auto* button = catcher->GetComponent<platform::Button>())
            button->OnClick().AddListener([this, alive] {
                if (!platform::Expired(alive)) CompleteNow();
            });
}

// The count stops at the first missing number, so a gap hides the lights after it. With 5 lights
// number 4 closes the effect, with 3 it is number 2, and with 7 it is still number 4.
void GetExpSmall::StartLights() {
    platform::Element& root = GetElement();
    int count = 0;
    while (LightNumbered(root, count)) ++count;
    // Five lights are expected; with fewer the last one there closes the effect.
    closingLight = count - 1 < kLastLight ? count - 1 : kLastLight;
    for (int number = 0; number < count; ++number) {
        platform::Element& light = *LightNumbered(root, number);
        lights.push_back(light.Watch());
        platform::TweenSequence sequence = LightSequence(light, number);
        if (number == closingLight) lastLight = sequence;
    }
    // Without lights no sequence would ever call Finish, so an empty one takes that part, lasting
    // the 1.9 seconds the text needs to fade in and out.
    if (count == 0) {
        platform::LogWarning("GetExpSmall: the effect has no lights");
        const platform::LifeWatch alive = Watch();
        lastLight = platform::Tweens().NewSequence();
        lastLight.AppendInterval(kTextFadeInSeconds + kTextFadeOutSeconds);
        lastLight.OnComplete([this, alive] {
            if (!platform::Expired(alive)) Finish();
        });
        lastLight.SetLink(alive);
    }
}

// Each light rises for its move time, then flies for 0.6 seconds while its glow fades and shrinks.
// The punch runs from the start and at 2.2 seconds outlasts the rest, since even the slowest
// shrink ends at 0.85 + 0.4 + 0.6 = 1.85. With the final rest a light takes 2.4 seconds.
platform::TweenSequence GetExpSmall::LightSequence(platform::Element& light, int number) {
    const float height = static_cast<float>(random.RangeInclusive(8, 14));
    const double move = number >= kLastLight ? kLastLightMoveSeconds : random.Range(0.5f, 0.85f);
    const double shrinkDelay = random.Range(0.3f, 0.4f);
    const platform::Vec3 local = light.LocalPosition();
    // The flight begins where the rise will end, not where the light is now: with local y 2,
    // height 10 and world y 300 the path starts from y 308.
    const platform::Vec2 from = light.WorldPosition() + platform::Vec2{0, height - local.y};
    platform::Element& liveLight = light;

    platform::TweenSequence sequence = platform::Tweens().NewSequence();
    sequence.Insert(0, platform::PunchScale(light, {0.6f, 0.6f, 0}, kPunchSeconds, random.RangeInclusive(3, 4)));
    sequence.Insert(0, platform::LocalMoveTo(light, {local.x, height, local.z}, move));
    sequence.Insert(move, platform::Tweens()
                              .Path([&liveLight] { return liveLight.WorldPosition(); },
                                    [&liveLight](platform::Vec2 p) { liveLight.SetWorldPosition(p); },
                                    FlightPath(from, target.badge), kFlightSeconds)
                              .SetEase(platform::EaseType::InSine)
                              .SetLink(light.Watch()));
    // The glow is a child of the light, so it shrinks and fades while the light itself bounces.
    platform::Element* core = light.FindDescendant("Core");
    platform::Element& glow = core ? *core : light;
    sequence.Insert(move, platform::FadeTo(glow, 0, kFlightSeconds).SetEase(platform::EaseType::InExpo));
    sequence.Insert(move + shrinkDelay,
                    platform::ScaleTo(glow, 0.3f, kShrinkSeconds).SetEase(platform::EaseType::InSine));
    sequence.AppendInterval(kRestSeconds);

    const platform::LifeWatch alive = Watch();
    // Lights numbered above the closing one also call Finish, which does nothing once the end has
    // been reported. Each light destroys itself here, and LightsFlying counts the watches that
    // have not expired.
    sequence.OnComplete([this, alive, &liveLight, lightAlive = light.Watch(), number] {
        if (!platform::Expired(lightAlive)) liveLight.Destroy();
        if (!platform::Expired(alive) && number >= closingLight) Finish();
    });
    sequence.SetLink(light.Watch());
    return sequence;
}

int GetExpSmall::LightsFlying() const {
    int flying = 0;
    for (const platform::LifeWatch& light : lights)
        if (!platform::Expired(light)) ++flying;
    return flying;
}

// Completing the closing light's sequence runs its OnComplete and so Finish. When that sequence is
// no longer active, Finish is called directly.
void GetExpSmall::CompleteNow() {
    panelFade.Complete();
    if (lastLight.IsActive())
        lastLight.Complete();
    else
        Finish();
}

void GetExpSmall::Finish() {
    if (!onFinished) return;
    if (target.panel) {
        // The fade is killed before the panel is hidden, so it does not go on changing a panel
        // that is out of use.
        panelFade.Kill();
        target.panel->SetActive(false);
    }
    // A tap before the 1.2 second timer has run out lands here with the bar still unfilled, so it
    // is filled now.
    if (!barPlayed) {
        barPlayed = true;
        if (target.playBar) target.playBar();
    }
    // Moved into a local first, because the callback may destroy the element that owns this
    // component. onFinished is then set to null, since a moved-from std::function is not
    // guaranteed to be empty.
    auto finished = std::move(onFinished);
    onFinished = nullptr;
    finished();
}

}  // namespace progress
