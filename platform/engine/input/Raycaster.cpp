/*
 * Searches in the reverse of drawing order: last layer first, later siblings before earlier ones,
 * children before their parent. The first hit is therefore the one drawn on top. World transforms
 * and rectangles are worked out on the way down.
 */
#include "platform/engine/input/Raycaster.h"

#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Graphic.h"
#include "platform/engine/components/ScrollArea.h"

namespace platform {
namespace {

bool Hits(const Transform2D& world, const LayoutRect& rect, Vec2 point) {
    // An element scaled to zero has no inverse and can't be hit.
    if (!world.Invertible()) return false;
    return rect.Contains(world.Inverse().Apply(point));
}

Element* Visit(const Element& e, const Transform2D& parentWorld, const LayoutRect& parentRect, Vec2 point) {
    if (!e.ActiveInHierarchy()) return nullptr;
    const Transform2D world = parentWorld * e.LocalTransformWithin(parentRect);
    const LayoutRect rect = e.RectWithin(parentRect);
    bool targetable = false;
    bool clipsChildren = false;
    for (std::size_t i = 0; i < e.ComponentCount(); ++i) {
        const Component* c = e.ComponentAt(i);
        if (!c->IsActiveAndEnabled()) continue;
        if (c->Builtin() == BuiltinKind::FadeGroup && !static_cast<const FadeGroup*>(c)->BlocksRaycasts())
            return nullptr;
        // This concerns only the element itself; its children can be hit even when it isn't a
        // target.
        if (c->IsGraphic() && static_cast<const Graphic*>(c)->RaycastTarget()) targetable = true;
        if (c->Builtin() == BuiltinKind::ScrollArea && static_cast<const ScrollArea*>(c)->ClipsContent())
            clipsChildren = true;
    }
    // Without clipping, children are tried even if the point misses this element, since they may
    // reach beyond its rectangle.
    if (!clipsChildren || Hits(world, rect, point))
        for (std::size_t i = e.ChildCount(); i-- > 0;)
            if (Element* hit = Visit(*e.Child(i), world, rect, point)) return hit;
    if (targetable && Hits(world, rect, point)) return const_cast<Element*>(&e);
    return nullptr;
}

}  // namespace

Element* Raycaster::Raycast(const Scene& scene, Vec2 canvasPoint) {
    const auto layers = scene.Layers();
    for (std::size_t i = layers.size(); i-- > 0;)
        if (Element* hit = RaycastTree(*layers[i], canvasPoint)) return hit;
    return nullptr;
}

Element* Raycaster::RaycastTree(const Element& root, Vec2 canvasPoint) {
    Transform2D parentWorld;
    LayoutRect parentRect;
    // Starting inside a larger tree, the parent's placement is needed to put this root where it
    // stands on the canvas.
    if (root.Parent()) {
        parentWorld = root.Parent()->WorldTransform();
        parentRect = root.Parent()->Rect();
    }
    return Visit(root, parentWorld, parentRect, canvasPoint);
}

}  // namespace platform
