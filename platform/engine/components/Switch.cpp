/*
 * Holds an on/off state and moves a knob to match it. Taps and sideways drags end in SetIsOn,
 * which records where the knob is and restarts the slide clock; Update then carries the knob to
 * TargetX. The quiet setter and Awake place the knob directly. A slide is running while
 * slideElapsed is below SlideSeconds.
 */
#include "platform/engine/components/Switch.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Graphic.h"
#include "platform/engine/components/ScrollArea.h"

namespace platform {

void Switch::Awake() {
    ReceiveUpdates(true);
    if (Element* knob = Knob()) knob->SetAnchoredPosition({TargetX(), knob->AnchoredPosition().y});
    ApplyTrackColor();
}

Element* Switch::Knob() const {
    return GetElement().Find(knobPath);
}

float Switch::TargetX() const {
    if (isOn && knobOn) return *knobOn;
    if (!isOn && knobOff) return *knobOff;
    const Element* knob = Knob();
    if (!knob) return 0;
    // The knob is centred on the track by default; its travel is the track width less its own.
    const float travel = std::max(0.0f, (GetElement().Size().x - knob->Size().x) / 2);
    // A track 100 wide with a knob 40 wide gives -30 for off and 30 for on. A knob wider than its
    // track stays centred.
    return isOn ? travel : -travel;
}

float Switch::KnobX() const {
    const Element* knob = Knob();
    return knob ? knob->AnchoredPosition().x : 0;
}

void Switch::SetIsOn(bool on) {
    if (isOn == on) return;
    // Starting from the knob's present place keeps it from jumping when the switch is flipped in
    // the middle of a slide.
    slideFrom = KnobX();
    slideElapsed = 0;
    isOn = on;
    ApplyTrackColor();
    onValueChanged.Invoke(on);
}

void Switch::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    // Ends a running slide, which would otherwise pull the knob back on the next update.
    slideElapsed = SlideSeconds;
    if (Element* knob = Knob()) knob->SetAnchoredPosition({TargetX(), knob->AnchoredPosition().y});
    ApplyTrackColor();
}

bool Switch::CanReact() const {
    return interactable && FadeGroup::AllowsInteraction(GetElement());
}

void Switch::OnPointerClick(const PointerEvent&) {
    if (CanReact()) SetIsOn(!isOn);
}

void Switch::SetIsOnFromPoint(Vec2 canvasPoint) {
    const LayoutRect track = GetElement().Rect();
    // Called again and again during a drag, but SetIsOn ignores an unchanged state, so listeners
    // hear only the crossings of the centre.
    SetIsOn(GetElement().WorldToLocal(canvasPoint).x > track.x + track.width / 2);
}

void Switch::OnBeginDrag(const PointerEvent& event) {
    handOff.Begin(GetElement(), event);
}

void Switch::OnDrag(const PointerEvent& event) {
    if (!handOff.Drag(event) && CanReact()) SetIsOnFromPoint(event.position);
}

void Switch::OnEndDrag(const PointerEvent& event) {
    if (!handOff.End(event) && CanReact()) SetIsOnFromPoint(event.position);
}

void Switch::Update(const GameClock& clock) {
    if (slideElapsed >= SlideSeconds) return;
    // Real time: the switch must answer even while the game clock stands still behind a menu.
    slideElapsed = std::min(SlideSeconds, slideElapsed + clock.RealDelta());
    KeepFramesComing();
    const float t = static_cast<float>(slideElapsed / SlideSeconds);
    // Fast at first and slowing towards the end: halfway through the time the knob has covered
    // 0.75 of the way.
    const float eased = 1 - (1 - t) * (1 - t);
    // The target is worked out anew at each step, so the slide still ends in the right place if
    // the track changes size meanwhile.
    if (Element* knob = Knob())
        knob->SetAnchoredPosition({slideFrom + (TargetX() - slideFrom) * eased, knob->AnchoredPosition().y});
}

void Switch::ApplyTrackColor() {
    const std::optional<Color>& wanted = isOn ? trackOn : trackOff;
    if (!wanted) return;
    if (auto* graphic = GetElement().GetComponent<Graphic>()) graphic->SetColor(*wanted);
}

}  // namespace platform
