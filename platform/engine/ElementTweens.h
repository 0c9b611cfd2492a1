#pragma once
// Animation shortcuts on elements, made with the generic tweens:
//     MoveTo(card, tableCentre, 0.5).SetEase(EaseType::OutQuad);
//     FadeTo(panel, 0, 0.3).OnComplete([&] { panel.SetActive(false); });
// Every tween here is keyed on its element (Tweens().Kill(&element) stops them all) and linked to it,
// so it dies quietly with the element (or with the graphic it drives).
#include "platform/engine/Color.h"
#include "platform/engine/Element.h"
#include "platform/engine/Vec2.h"
#include "platform/engine/Vec3.h"
#include "platform/time/Tween.h"

namespace platform {

class Graphic;
class Image;
class FadeGroup;

// The pivot to a canvas point.
Tween MoveTo(Element& element, Vec2 canvasPoint, double duration);
// The local position (z included) in the parent's space.
Tween LocalMoveTo(Element& element, Vec3 localPosition, double duration);
Tween AnchoredMoveTo(Element& element, Vec2 anchoredPosition, double duration);
// Rotation about z in degrees; the tween goes the way the numbers say (370 means a full turn and 10).
Tween RotateTo(Element& element, float degrees, double duration);
Tween ScaleTo(Element& element, Vec3 scale, double duration);
Tween ScaleTo(Element& element, float uniformScale, double duration);
Tween SizeTo(Element& element, Vec2 sizeDelta, double duration);

// Fades the element's fade group when it has one, else its graphic; nothing to fade gives a tween
// that only waits, so sequences keep their timing.
Tween FadeTo(Element& element, float alpha, double duration);
Tween FadeTo(FadeGroup& group, float alpha, double duration);
Tween FadeTo(Graphic& graphic, float alpha, double duration);
Tween ColorTo(Graphic& graphic, Color color, double duration);
Tween FillTo(Image& image, float amount, double duration);

// Swings the scale or local position out by punch and back (a card bump, a button pop).
Tween PunchScale(Element& element, Vec3 punch, double duration, int vibrations = 10, float elasticity = 1);
Tween PunchLocalPosition(Element& element, Vec3 punch, double duration, int vibrations = 10, float elasticity = 1);
Tween ShakeLocalPosition(Element& element, Vec3 strength, double duration, int vibrations = 10);

}  // namespace platform
