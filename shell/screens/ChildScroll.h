#pragma once
// The settings screen's scrolling list. A mostly vertical drag (under 45 degrees from straight up or
// down) scrolls it and holds the switches inside still; a sideways drag leaves the list where it is and
// the switches free, so a switch can be slid inside the list.
#include "platform/engine/components/ScrollArea.h"

namespace shell {

class ChildScroll : public platform::ScrollArea {
public:
    std::string_view KindName() const override { return "ChildScroll"; }

    // The speed switch of the settings screen, which the list holds still while it scrolls.
    static constexpr const char* kGuardedSwitchName = "GameModeSlider#";

    // Degrees between a movement and straight up, 0..180; 90 for no movement.
    static float AngleFromUp(platform::Vec2 movement);
    static bool IsVerticalMove(platform::Vec2 movement);

    void OnBeginDrag(const platform::PointerEvent& event) override;
    void OnDrag(const platform::PointerEvent& event) override;
    void OnEndDrag(const platform::PointerEvent& event) override;

private:
    // Every switch in the list, the guarded one among them.
    void SetSwitchesInteractable(bool interactable);
};

}  // namespace shell
