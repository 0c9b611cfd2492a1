#pragma once
// Fades a whole subtree: its alpha multiplies into every graphic below, and it can make the subtree
// ignore touches or stop its controls from reacting.
#include "platform/engine/Component.h"

namespace platform {

class FadeGroup : public Component {
public:
    FadeGroup() { SetBuiltin(BuiltinKind::FadeGroup); }
    std::string_view KindName() const override { return "FadeGroup"; }

    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a < 0 ? 0 : a > 1 ? 1 : a; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    // Whether every fade group from the element up lets its controls react.
    static bool AllowsInteraction(const Element& element);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace platform
