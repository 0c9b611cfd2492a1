#pragma once
// Base of what draws: a tint colour with alpha, whether touches can hit it, and the extra tint and
// alpha that buttons and toggles lay over it without touching the colour the game set.
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace platform {

class Graphic : public Component {
public:
    const Color& GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool target) { raycastTarget = target; }

    // Set by a button's pressed or disabled look.
    const Color& StateTint() const { return stateTint; }
    void SetStateTint(const Color& tint) { stateTint = tint; }
    // Set by a toggle's check mark (0 hides it).
    float StateAlpha() const { return stateAlpha; }
    void SetStateAlpha(float alpha) { stateAlpha = alpha; }

    // What is drawn before inherited fades.
    Color DrawColor() const {
        Color c = color * stateTint;
        c.a *= stateAlpha;
        return c;
    }

private:
    Color color = Color::White();
    Color stateTint = Color::White();
    float stateAlpha = 1;
    bool raycastTarget = true;
};

}  // namespace platform
