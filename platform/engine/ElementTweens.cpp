/*
 * Builds tweens that drive one property through a getter and a setter, and leaves running them to
 * the shared tween manager. The lambdas hold plain references, so each tween is linked to the
 * lifetime of the object it writes to: the element itself, or the component for fades, colours and
 * fills. The key is the element in both cases, so one kill by element reaches them all.
 */
#include "platform/engine/ElementTweens.h"

#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Graphic.h"
#include "platform/engine/components/Image.h"
#include "platform/time/TweenManager.h"

namespace platform {
namespace {

// The key and the link are separate on purpose: the key only identifies the tween for a kill,
// while the link ends it when the watched object goes.
Tween Keyed(Tween tween, const Element& element, LifeWatch link) {
    tween.SetTarget(&element).SetLink(std::move(link));
    return tween;
}

Tween OnElement(Tween tween, const Element& element) {
    return Keyed(tween, element, element.Watch());
}

}  // namespace

Tween MoveTo(Element& e, Vec2 canvasPoint, double duration) {
    // The setter converts the canvas point through the parent at every step, so the path holds on
    // the canvas even while the parent moves.
    return OnElement(
        Tweens().To([&e] { return e.WorldPosition(); }, [&e](Vec2 p) { e.SetWorldPosition(p); }, canvasPoint, duration),
        e);
}

Tween LocalMoveTo(Element& e, Vec3 localPosition, double duration) {
    return OnElement(Tweens().To([&e] { return e.LocalPosition(); }, [&e](Vec3 p) { e.SetLocalPosition(p); },
                                 localPosition, duration),
                     e);
}

Tween AnchoredMoveTo(Element& e, Vec2 anchoredPosition, double duration) {
    // Drives the offset from the anchor reference, so the element still follows its anchors if the
    // parent is resized meanwhile.
    return OnElement(Tweens().To([&e] { return e.AnchoredPosition(); }, [&e](Vec2 p) { e.SetAnchoredPosition(p); },
                                 anchoredPosition, duration),
                     e);
}

Tween RotateTo(Element& e, float degrees, double duration) {
    return OnElement(Tweens().To([&e] { return e.Rotation(); }, [&e](float r) { e.SetRotation(r); }, degrees, duration),
                     e);
}

Tween ScaleTo(Element& e, Vec3 scale, double duration) {
    return OnElement(
        Tweens().To([&e] { return e.LocalScale(); }, [&e](Vec3 s) { e.SetLocalScale(s); }, scale, duration), e);
}

Tween ScaleTo(Element& e, float uniformScale, double duration) {
    return ScaleTo(e, Vec3(uniformScale, uniformScale, uniformScale), duration);
}

Tween SizeTo(Element& e, Vec2 sizeDelta, double duration) {
    // The target is the size delta, not the size: with anchors 0 and 1, a target of -20 ends 20
    // units smaller than the parent.
    return OnElement(
        Tweens().To([&e] { return e.SizeDelta(); }, [&e](Vec2 s) { e.SetSizeDelta(s); }, sizeDelta, duration), e);
}

Tween FadeTo(Element& e, float alpha, double duration) {
    // GetComponent passes over destroyed components, so a group that has already ended does not
    // hide the graphic.
    if (auto* group = e.GetComponent<FadeGroup>()) return FadeTo(*group, alpha, duration);
    if (auto* graphic = e.GetComponent<Graphic>()) return FadeTo(*graphic, alpha, duration);
    return OnElement(Tweens().Counter(0, 1, duration, [](float) {}), e);
}

Tween FadeTo(FadeGroup& g, float alpha, double duration) {
    // Linked to the group's own watch, because a component can be destroyed while its element
    // lives on.
    return Keyed(Tweens().To([&g] { return g.Alpha(); }, [&g](float a) { g.SetAlpha(a); }, alpha, duration),
                 g.GetElement(), g.Watch());
}

Tween FadeTo(Graphic& g, float alpha, double duration) {
    return Keyed(Tweens().To([&g] { return g.Alpha(); }, [&g](float a) { g.SetAlpha(a); }, alpha, duration),
                 g.GetElement(), g.Watch());
}

Tween ColorTo(Graphic& g, Color color, double duration) {
    return Keyed(Tweens().To([&g] { return g.GetColor(); }, [&g](Color c) { g.SetColor(c); }, color, duration),
                 g.GetElement(), g.Watch());
}

Tween FillTo(Image& image, float amount, double duration) {
    return Keyed(Tweens().To([&image] { return image.FillAmount(); }, [&image](float f) { image.SetFillAmount(f); },
                             amount, duration),
                 image.GetElement(), image.Watch());
}

Tween PunchScale(Element& e, Vec3 punch, double duration, int vibrations, float elasticity) {
    return OnElement(Tweens().Punch([&e] { return e.LocalScale(); }, [&e](Vec3 s) { e.SetLocalScale(s); }, punch,
                                    duration, vibrations, elasticity),
                     e);
}

Tween PunchLocalPosition(Element& e, Vec3 punch, double duration, int vibrations, float elasticity) {
    // Works on the local position, which the setter turns back into an anchored offset, so the
    // anchors themselves stay unchanged.
    return OnElement(Tweens().Punch([&e] { return e.LocalPosition(); }, [&e](Vec3 p) { e.SetLocalPosition(p); }, punch,
                                    duration, vibrations, elasticity),
                     e);
}

Tween ShakeLocalPosition(Element& e, Vec3 strength, double duration, int vibrations) {
    return OnElement(Tweens().Shake([&e] { return e.LocalPosition(); }, [&e](Vec3 p) { e.SetLocalPosition(p); },
                                    strength, duration, vibrations),
                     e);
}

}  // namespace platform
