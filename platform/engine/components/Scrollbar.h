#pragma once
// A bar with a handle: value 0..1 along it, the handle's length a share of the bar (size 0..1). The
// handle child ("Handle") is placed through its anchors. A drag moves the value with the finger; a
// press on the bar beside the handle brings the handle's middle under the finger. With a scroll area
// joined, the bar drives it (setting the value moves its content) and follows it (a drag of the
// content moves the value), horizontally or vertically as the bar lies.
#include <string>

#include "platform/core/Listeners.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "platform/engine/input/PointerHandlers.h"

namespace platform {

class Element;
class ScrollArea;

class Scrollbar : public Component,
                  public PointerDownHandler,
                  public BeginDragHandler,
                  public DragHandler,
                  public EndDragHandler {
public:
    std::string_view KindName() const override { return "Scrollbar"; }

    float Value() const { return value; }
    // Brought into 0..1; listeners hear a change only. The joined area moves with it.
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    Listeners<float>& OnValueChanged() { return onValueChanged; }

    // The handle's length as a share of the bar, at least MinSize so it can still be caught.
    float Size() const { return size; }
    void SetSize(float share);
    static constexpr float MinSize = 0.05f;

    // Horizontal: 0 at the left; vertical: 0 at the top, as scroll areas count.
    bool Vertical() const { return vertical; }
    void SetVertical(bool v) { vertical = v; }

    // The area whose normalized position the bar drives and follows; null for none.
    void SetScrollArea(ScrollArea* area);
    ScrollArea* JoinedArea() const;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    void SetHandlePath(std::string path) { handlePath = std::move(path); }
    bool Dragging() const { return dragging; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Awake() override;
    void Update(const GameClock& clock) override;

private:
    void Apply(float wanted, bool notify);
    void ShowValue();
    bool CanReact() const;
    // The area's position now, on the bar's axis.
    float AreaProgress() const;
    void MoveArea();
    // Where a canvas point lies along the bar, 0..1 of its length.
    float AlongBar(Vec2 canvasPoint) const;

    Listeners<float> onValueChanged;
    float value = 0;
    float size = 0.2f;
    bool vertical = false;
    bool interactable = true;
    bool dragging = false;
    float grabOffset = 0;  // where along the handle the finger holds it, as a share of the bar
    std::string handlePath = "Handle";
    ScrollArea* area = nullptr;
    LifeWatch areaWatch;
    float lastAreaProgress = 0;
};

}  // namespace platform
