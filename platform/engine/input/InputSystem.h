#pragma once
// Turns raw pointer, key and text reports into events on the element tree, once per frame in the
// input phase. One finger at a time unless multi-touch is switched on: a second finger is counted but
// its touches are ignored. A press that moves less than the drag threshold before release is a tap;
// beyond it, the nearest drag handler (if any) gets the drag and the tap is off. Without a drag
// handler, a release over what was pressed is still a tap.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/input/PointerInput.h"
#include "platform/engine/input/TextInputTarget.h"

namespace platform {

class Scene;
class Component;

class InputSystem {
public:
    // Canvas units a press may wander and still be a tap (about a fingertip at phone sizes).
    static constexpr float DefaultDragThreshold = 20;

    void Queue(const PointerInput& input) { queue.emplace_back(input); }
    void QueueBackKey() { queue.emplace_back(BackKey{}); }
    void QueueText(std::string utf8) { queue.emplace_back(TypedText{std::move(utf8)}); }
    void QueueEditKey(EditKey key) { queue.emplace_back(key); }
    void QueueWheel(Vec2 windowPosition, float amount) { queue.emplace_back(Wheel{windowPosition, amount}); }
    // Every pointer lifts without a tap (the window lost focus, the app went to the background).
    void QueueCancelAll() { queue.emplace_back(CancelAll{}); }

    // Delivers everything queued since the last frame.
    void ProcessFrame(Scene& scene, double realTime);

    // The back key (Escape, the Android back button) went down in this frame.
    bool BackKeyDown() const { return backKeyDown; }
    // Pointers currently down, ignored extra fingers included.
    int FingerCount() const { return static_cast<int>(down.size()); }

    bool MultiTouchEnabled() const { return multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch = enabled; }
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float canvasUnits) { dragThreshold = canvasUnits; }
    // While off, touches are dropped (keys and text still arrive).
    bool PointerEnabled() const { return pointerEnabled; }
    void SetPointerEnabled(bool enabled);

    // Keyboard focus for text entry. The hook tells the backend to show or hide the text keyboard.
    void FocusText(TextInputTarget* target, LifeWatch alive);
    void ReleaseText(TextInputTarget* target);
    TextInputTarget* FocusedText() const;
    void SetTextInputHook(std::function<void(bool)> hook) { textInputHook = std::move(hook); }

private:
    struct BackKey {};
    struct TypedText {
        std::string utf8;
    };
    struct Wheel {
        Vec2 windowPosition;
        float amount;
    };
    struct CancelAll {};
    using Report = std::variant<PointerInput, BackKey, TypedText, EditKey, Wheel, CancelAll>;

    template <class Handler>
    struct Target {
        Handler* handler = nullptr;
        LifeWatch alive;
        Handler* Get() const { return handler && !Expired(alive) ? handler : nullptr; }
    };
    struct Tracked {
        PointerEvent event;
        Target<PointerDownHandler> downTarget;
        Target<PointerUpHandler> upTarget;
        Target<PointerClickHandler> clickTarget;
        Target<BeginDragHandler> beginDragTarget;
        Target<DragHandler> dragTarget;
        Target<EndDragHandler> endDragTarget;
        Target<PressHoverHandler> hoverTarget;
        bool over = true;
        const void* dragOwner = nullptr;  // the component the drag belongs to
        const void* pressOwner = nullptr;
        const void* clickOwner = nullptr;
        LifeWatch pressedAlive;
        bool movedTooFar = false;
        bool dragging = false;
    };

    void HandlePointer(Scene& scene, const PointerInput& input, double realTime);
    void Press(Scene& scene, const PointerInput& input, double realTime);
    void Move(Scene& scene, const PointerInput& input, double realTime);
    void Release(Scene& scene, const PointerInput& input, double realTime, bool cancelled);
    void Fill(PointerEvent& event, Scene& scene, Vec2 windowPosition, double realTime);
    void HandleWheel(Scene& scene, const Wheel& wheel, double realTime);
    // Sends exit to what the pointer was over and enter to what it is over now, when they differ.
    void UpdateHover(int pointerId, Element* now, const PointerEvent& event);

    std::vector<Report> queue;
    std::set<int> down;
    std::map<int, Tracked> tracked;
    struct Hovered {
        PointerEnterHandler* enter = nullptr;
        PointerExitHandler* exit = nullptr;
        const void* owner = nullptr;
        LifeWatch alive;
    };
    std::map<int, Hovered> hovered;
    bool backKeyDown = false;
    bool multiTouch = false;
    bool pointerEnabled = true;
    float dragThreshold = DefaultDragThreshold;
    TextInputTarget* textTarget = nullptr;
    LifeWatch textAlive;
    std::function<void(bool)> textInputHook;
};

}  // namespace platform
