/*
 * Drains the queued reports in order once per frame and turns them into handler calls on the
 * element tree. A press picks its handlers by walking up from the element hit and stores them with
 * life watches in the pointer's tracked entry; moves and the release work from that entry, so a
 * drag keeps its handlers after the pointer has left them. Hover state is kept separately per
 * pointer. Text and edit keys go to the single focused target, which a press elsewhere unfocuses.
 */
#include "platform/engine/input/InputSystem.h"

#include "platform/engine/Element.h"
#include "platform/engine/Scene.h"
#include "platform/engine/input/Raycaster.h"

namespace platform {
namespace {

// The owner is kept beside the handler because the component supplies the life watch and one
// identity that can be compared across different kinds of handler.
template <class Handler>
struct Found {
    Handler* handler = nullptr;
    const Component* owner = nullptr;
};

// The nearest running component, from the element upwards, that handles this kind of event.
template <class Handler>
Found<Handler> FindHandler(Element* from) {
    // Within an element the first matching component wins. Disabled ones are passed over, so the
    // search can go on to an ancestor.
    for (Element* e = from; e; e = e->Parent())
        for (std::size_t i = 0; i < e->ComponentCount(); ++i) {
            Component* c = e->ComponentAt(i);
            if (!c->IsActiveAndEnabled()) continue;
            // The handler interfaces don't derive from Component, so this casts across the
            // concrete object and succeeds only if its class implements both.
            if (auto* h = dynamic_cast<Handler*>(c)) return {h, c};
        }
    return {};
}

}  // namespace

void InputSystem::ProcessFrame(Scene& scene, double realTime) {
    // Reset even when nothing is queued, so a back key press is seen for one frame only.
    backKeyDown = false;
    // Handlers may queue more (a test driving input from a handler); those wait for the next frame.
    std::vector<Report> reports = std::move(queue);
    queue.clear();
    for (const Report& report : reports) {
        if (auto* pointer = std::get_if<PointerInput>(&report)) {
            HandlePointer(scene, *pointer, realTime);
        } else if (std::holds_alternative<BackKey>(report)) {
            backKeyDown = true;
        } else if (auto* typed = std::get_if<TypedText>(&report)) {
            // The focus is looked up for each report, because an earlier one in the same frame may
            // have moved it.
            if (TextInputTarget* target = FocusedText()) target->OnTextInput(typed->utf8);
        } else if (auto* key = std::get_if<EditKey>(&report)) {
            if (TextInputTarget* target = FocusedText()) target->OnEditKey(*key);
        } else if (auto* wheel = std::get_if<Wheel>(&report)) {
            HandleWheel(scene, *wheel, realTime);
        } else if (std::holds_alternative<CancelAll>(report)) {
            // Release erases from down, so the ids are copied before the loop.
            std::vector<int> ids(down.begin(), down.end());
            for (int id : ids) Release(scene, {PointerInput::Phase::Cancel, id, {}}, realTime, true);
        }
    }
}

void InputSystem::SetPointerEnabled(bool enabled) {
    pointerEnabled = enabled;
    // The cancel is queued, not immediate: pointers already tracked keep getting their events
    // until it is processed.
    if (!enabled) QueueCancelAll();
}

void InputSystem::HandlePointer(Scene& scene, const PointerInput& input, double realTime) {
    switch (input.phase) {
        case PointerInput::Phase::Down:
            Press(scene, input, realTime);
            break;
        case PointerInput::Phase::Move:
            Move(scene, input, realTime);
            break;
        case PointerInput::Phase::Up:
            Release(scene, input, realTime, false);
            break;
        case PointerInput::Phase::Cancel:
            Release(scene, input, realTime, true);
            break;
        case PointerInput::Phase::Hover: {
            // A pointer that is held down gets its hover updates from Move instead.
            if (!pointerEnabled || tracked.count(input.pointerId)) break;
            PointerEvent event;
            event.pointerId = input.pointerId;
            Fill(event, scene, input.windowPosition, realTime);
            // Fill measured the delta from the new event's starting position, which was no real
            // movement.
            event.delta = {};
            event.pressPosition = event.position;
            UpdateHover(input.pointerId, event.hitElement, event);
            break;
        }
    }
}

void InputSystem::UpdateHover(int pointerId, Element* now, const PointerEvent& event) {
    const auto enter = FindHandler<PointerEnterHandler>(now);
    const auto exit = FindHandler<PointerExitHandler>(now);
    // One component stands for the enter and exit pair: the one handling enter, or the one
    // handling exit if there is none. Moving between two children of a button that handles enter
    // finds the same owner and sends nothing.
    const void* owner = enter.owner ? static_cast<const void*>(enter.owner) : static_cast<const void*>(exit.owner);
    Hovered& was = hovered[pointerId];
    // A new component can get the address of a destroyed one. The watch tells them apart, so the
    // new one still gets its enter.
    if (owner == was.owner && !Expired(was.alive)) return;
    const Hovered old = was;
    const Component* ownerComponent = enter.owner ? enter.owner : exit.owner;
    // The new state is stored before either handler runs, and the exit is sent from the copy of
    // the old one.
    was = {enter.handler, exit.handler, owner, ownerComponent ? ownerComponent->Watch() : LifeWatch()};
    if (old.exit && old.owner && !Expired(old.alive)) old.exit->OnPointerExit(event);
    if (enter.handler) enter.handler->OnPointerEnter(event);
}

void InputSystem::Fill(PointerEvent& event, Scene& scene, Vec2 windowPosition, double realTime) {
    const Vec2 canvasPoint = scene.Screen().WindowToCanvas(windowPosition);
    // This must come before the position is overwritten: going from (100, 100) to (103, 104) gives
    // a delta of (3, 4).
    event.delta = canvasPoint - event.position;
    event.position = canvasPoint;
    event.screenPosition = scene.Screen().WindowToScreen(windowPosition);
    event.realTime = realTime;
    event.fingerCount = FingerCount();
    event.hitElement = Raycaster::Raycast(scene, canvasPoint);
}

void InputSystem::Press(Scene& scene, const PointerInput& input, double realTime) {
    // A second report for a finger already down (a lost release) is ignored.
    if (!down.insert(input.pointerId).second) return;
    // An ignored finger stays in down but gets no tracked entry. It still counts in FingerCount,
    // its moves do nothing, and its release only lowers the count.
    if (!pointerEnabled) return;
    if (!multiTouch && !tracked.empty()) return;

    Tracked& t = tracked[input.pointerId];
    t.event.pointerId = input.pointerId;
    const Vec2 canvasPoint = scene.Screen().WindowToCanvas(input.windowPosition);
    t.event.position = canvasPoint;
    Fill(t.event, scene, input.windowPosition, realTime);
    t.event.delta = {};
    t.event.pressPosition = canvasPoint;
    t.event.pressRealTime = realTime;
    Element* hit = t.event.hitElement;
    t.event.pressedElement = hit;
    t.pressedAlive = hit ? hit->Watch() : LifeWatch();

    // A touch anywhere but on the field being edited ends the edit.
    if (TextInputTarget* focused = FocusedText()) {
        auto* field = dynamic_cast<Component*>(focused);
        // A target that isn't a component can't be matched to the element hit, so a touch anywhere
        // ends its edit.
        const bool onField = field && hit && (hit == &field->GetElement() || hit->IsDescendantOf(field->GetElement()));
        if (!onField) {
            // The focus is cleared before OnFocusLost, so a ReleaseText for this target made from
            // there finds no match and the hook isn't told twice.
            textTarget = nullptr;
            if (textInputHook) textInputHook(false);
            focused->OnFocusLost();
        }
    }

    // Each kind is searched for separately, so the results may lie on different elements: a button
    // can take the press and click while the scroll area around it takes the drag.
    auto press = FindHandler<PointerDownHandler>(hit);
    auto up = FindHandler<PointerUpHandler>(hit);
    auto click = FindHandler<PointerClickHandler>(hit);
    auto beginDrag = FindHandler<BeginDragHandler>(hit);
    auto drag = FindHandler<DragHandler>(hit);
    auto endDrag = FindHandler<EndDragHandler>(hit);
    auto hover = FindHandler<PressHoverHandler>(hit);
    // An owner may be destroyed before the pointer lifts. Target::Get then returns null and that
    // event is dropped.
    t.downTarget = {press.handler, press.owner ? press.owner->Watch() : LifeWatch()};
    t.upTarget = {up.handler, up.owner ? up.owner->Watch() : LifeWatch()};
    t.clickTarget = {click.handler, click.owner ? click.owner->Watch() : LifeWatch()};
    t.beginDragTarget = {beginDrag.handler, beginDrag.owner ? beginDrag.owner->Watch() : LifeWatch()};
    t.dragTarget = {drag.handler, drag.owner ? drag.owner->Watch() : LifeWatch()};
    t.endDragTarget = {endDrag.handler, endDrag.owner ? endDrag.owner->Watch() : LifeWatch()};
    t.hoverTarget = {hover.handler, hover.owner ? hover.owner->Watch() : LifeWatch()};
    t.over = true;
    // The three owner pointers are only compared, never followed, so they need no watches.
    t.pressOwner = up.owner ? static_cast<const void*>(up.owner) : static_cast<const void*>(press.owner);
    t.clickOwner = click.owner;
    // A component that handles only the end of a drag doesn't become its owner, and so starts no
    // drag.
    t.dragOwner = drag.owner ? static_cast<const void*>(drag.owner) : static_cast<const void*>(beginDrag.owner);
    t.movedTooFar = false;
    t.dragging = false;

    const PointerEvent event = t.event;  // a handler may end this pointer's entry
    UpdateHover(input.pointerId, hit, event);
    if (auto* h = t.downTarget.Get()) h->OnPointerDown(event);
}

void InputSystem::Move(Scene& scene, const PointerInput& input, double realTime) {
    auto it = tracked.find(input.pointerId);
    if (it == tracked.end()) return;
    Tracked& t = it->second;
    Fill(t.event, scene, input.windowPosition, realTime);
    // Handlers must not be given a pointer to an element destroyed since the press.
    if (Expired(t.pressedAlive)) t.event.pressedElement = nullptr;
    // Entries leave the map only in Release, never from a handler, so t stays valid below.
    UpdateHover(input.pointerId, t.event.hitElement, PointerEvent(t.event));
    // The distance is measured from the press and must exceed the threshold. At the default 20, a
    // move of (12, 16) is exactly 20 and passes nothing; (12, 17) is about 20.8 and does. The flag
    // stays set, so a drag can begin only once per press.
    if (!t.movedTooFar && (t.event.position - t.event.pressPosition).Length() > dragThreshold) {
        t.movedTooFar = true;
        if (t.dragOwner) {
            t.dragging = true;
            // The first drag step covers everything since the press, so dragged things stay under the finger.
            t.event.delta = t.event.position - t.event.pressPosition;
            // The press belongs to something else (a button inside a scroll area): it lets go.
            if (t.pressOwner && t.pressOwner != t.dragOwner) {
                if (auto* h = t.upTarget.Get()) h->OnPointerUp(t.event);
                // Without this, Release would send the same handler a second up.
                t.upTarget = {};
            }
            const PointerEvent event = t.event;
            if (auto* h = t.beginDragTarget.Get()) h->OnBeginDrag(event);
        }
    }
    if (!t.dragging) {
        if (PressHoverHandler* h = t.hoverTarget.Get(); h && t.clickOwner) {
            // Release uses the same search to decide on the click, so the pressed look agrees with
            // whether letting go here would count as a tap.
            const bool over = FindHandler<PointerClickHandler>(t.event.hitElement).owner == t.clickOwner;
            if (over != t.over) {
                t.over = over;
                h->OnPressHover(over);
            }
        }
        return;
    }
    // The move that passes the threshold gets here too, so OnBeginDrag is followed at once by an
    // OnDrag with the same delta. With reports at 0, 15 and 30 units from the press, that delta is
    // 30, not 15.
    const PointerEvent event = t.event;
    if (auto* h = t.dragTarget.Get()) h->OnDrag(event);
}

void InputSystem::Release(Scene& scene, const PointerInput& input, double realTime, bool cancelled) {
    down.erase(input.pointerId);
    auto it = tracked.find(input.pointerId);
    if (it == tracked.end()) return;
    // The entry is taken out before any handler runs, so the handlers below work from this local
    // copy and the pointer is no longer tracked.
    Tracked t = std::move(it->second);
    tracked.erase(it);
    // A cancel may carry no real position (CancelAll sends an empty one), so the last known
    // position and hit element are kept.
    if (!cancelled)
        Fill(t.event, scene, input.windowPosition, realTime);
    else
        t.event.realTime = realTime;
    t.event.fingerCount = FingerCount();
    if (!t.event.pressedElement || Expired(t.pressedAlive)) t.event.pressedElement = nullptr;

    // Up is sent on a cancel too, as is the end of a running drag; only the click is withheld.
    if (auto* h = t.upTarget.Get()) h->OnPointerUp(t.event);
    // Past the threshold a press only stops being a tap when something took it as a drag: a finger
    // that wanders on a plain button still presses it.
    if (!cancelled && !t.dragging && t.clickOwner) {
        // A tap counts only if it ends over what it began on.
        const auto releasedOn = FindHandler<PointerClickHandler>(t.event.hitElement);
        if (releasedOn.owner == t.clickOwner)
            if (auto* h = t.clickTarget.Get()) h->OnPointerClick(t.event);
    }
    if (t.dragging)
        if (auto* h = t.endDragTarget.Get()) h->OnEndDrag(t.event);
    // A lifted finger is over nothing any more; the mouse still hovers where it was released.
    if (input.pointerId != -1 || cancelled) {
        // Passing no element sends the exit. The entry is then dropped, so a finger id used again
        // starts afresh.
        UpdateHover(input.pointerId, nullptr, t.event);
        hovered.erase(input.pointerId);
    }
}

void InputSystem::HandleWheel(Scene& scene, const Wheel& wheel, double realTime) {
    if (!pointerEnabled) return;
    PointerEvent event;
    event.pointerId = -1;
    event.position = scene.Screen().WindowToCanvas(wheel.windowPosition);
    event.pressPosition = event.position;
    event.screenPosition = scene.Screen().WindowToScreen(wheel.windowPosition);
    event.realTime = realTime;
    // A wheel turn has no press, so the event is given one here and now, which makes PressDuration
    // 0.
    event.pressRealTime = realTime;
    event.fingerCount = FingerCount();
    event.hitElement = Raycaster::Raycast(scene, event.position);
    if (auto found = FindHandler<ScrollHandler>(event.hitElement); found.handler)
        found.handler->OnScroll(event, wheel.amount);
}

void InputSystem::FocusText(TextInputTarget* target, LifeWatch alive) {
    TextInputTarget* previous = FocusedText();
    if (previous == target) return;
    // The new target is stored before the previous one is told, so if that one calls ReleaseText
    // from OnFocusLost, the new focus survives.
    textTarget = target;
    textAlive = std::move(alive);
    if (previous) previous->OnFocusLost();
    if (textInputHook) textInputHook(target != nullptr);
}

void InputSystem::ReleaseText(TextInputTarget* target) {
    // The stored pointer is compared, not FocusedText, so this still works once the target's watch
    // has expired. No OnFocusLost is sent on this path.
    if (textTarget != target) return;
    textTarget = nullptr;
    if (textInputHook) textInputHook(false);
}

TextInputTarget* InputSystem::FocusedText() const {
    return textTarget && !Expired(textAlive) ? textTarget : nullptr;
}

}  // namespace platform
