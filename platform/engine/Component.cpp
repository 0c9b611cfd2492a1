/*
 * Turns activity changes, enabling and frame visits into the lifecycle hooks. The element drives
 * it: attaching and activity changes lead to BecameActive or BecameInactive, and the frame walk
 * leads to RunFrame. Each state flag is set before its hook runs, so a hook that re-enters sees
 * the new state and does not run twice.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Element.h"

namespace platform {

void Component::SetEnabled(bool enable) {
    if (enabled == enable || destroyed) return;
    enabled = enable;
    if (!element || !element->ActiveInHierarchy()) return;
    if (enable)
        BecameActive();
    else
        BecameInactive();
}

bool Component::IsActiveAndEnabled() const {
    return !destroyed && enabled && element && element->ActiveInHierarchy();
}

void Component::ReceiveUpdates(bool receive) {
    receivesUpdates = receive;
    RefreshFrameNeed();
}

// The element hears about a flip of the need, not about each call, so repeated calls cannot count
// twice. A component without updates adds 1 when it starts running and takes it back when Start is
// due.
void Component::RefreshFrameNeed() {
    const bool need = running && !destroyed && (receivesUpdates || !started);
    if (need == needsFrame || !element) return;
    needsFrame = need;
    element->CountFrameNeeds(need ? 1 : -1);
}

void Component::Attach(Element& owner) {
    element = &owner;
    if (owner.ActiveInHierarchy()) BecameActive();
}

void Component::BecameActive() {
    if (destroyed) return;
    if (!awoken) {
        awoken = true;
        Awake();
        // Awake may have disabled or destroyed it, or deactivated the element.
        if (destroyed || !element->ActiveInHierarchy()) return;
    }
    if (enabled && !running) {
        running = true;
        SetAwaitingStart(!started);
        RefreshFrameNeed();
        OnEnable();
    }
}

void Component::SetAwaitingStart(bool awaiting) {
    if (awaiting == awaitingStart) return;
    awaitingStart = awaiting;
    pendingStarts += awaiting ? 1 : -1;
}

void Component::BecameInactive() {
    if (running) {
        running = false;
        SetAwaitingStart(false);
        RefreshFrameNeed();
        OnDisable();
    }
}

void Component::RunDestroy() {
    if (destroyed) return;
    BecameInactive();
    destroyed = true;
    RefreshFrameNeed();
    // Never woken components never ran anything to undo.
    if (awoken) OnDestroy();
    lifetime.End();
}

void Component::RunFrame(const GameClock& clock) {
    if (!running || destroyed) return;
    if (!started) {
        // Set ahead of Start, so a Start that disables and re-enables its own component does not
        // queue a second one.
        started = true;
        SetAwaitingStart(false);
        RefreshFrameNeed();
        Start();
        if (!running || destroyed) return;
    }
    if (receivesUpdates) Update(clock);
}

}  // namespace platform
