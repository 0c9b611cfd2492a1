#pragma once
// One node of the interface tree: a name, a tag, an active flag, ordered children (sibling order is
// drawing order), a rectangle placement and components.
//
// Placement follows the usual 2D UI rules, in layout units with y upwards: the anchors mark a
// rectangle inside the parent's rectangle (fractions of it); the element's size is that rectangle's
// size plus the size delta; the pivot (a fraction of the element's own rectangle) sits at the anchor
// reference point plus the anchored position. Rotation (degrees, anticlockwise) and scale apply about
// the pivot.
//
// Elements are owned by their parent. Destroy() runs the destroy hooks at once but frees the memory at
// the end of the frame, so a handler may destroy its own element safely.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/engine/Component.h"
#include "platform/engine/LayoutRect.h"
#include "platform/engine/Transform2D.h"
#include "platform/engine/Vec2.h"
#include "platform/engine/Vec3.h"

namespace platform {

class Element {
public:
    // A tree root, owned by the caller (the scene owns the layer roots).
    static std::unique_ptr<Element> CreateRoot(std::string name);
    explicit Element(std::string name);
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // ---- identity ----
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    LifeWatch Watch() const { return lifetime.Watch(); }
    bool IsDestroyed() const { return destroyed; }

    // ---- activity ----
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // ---- hierarchy ----
    Element* Parent() const { return parent; }
    Element* Root();
    std::size_t ChildCount() const { return children.size(); }
    Element* Child(std::size_t index) const { return children[index].get(); }
    // Adds a new child drawn above its siblings.
    Element* CreateChild(std::string childName);
    // Takes ownership of a detached tree and places it last among the children.
    Element* Adopt(std::unique_ptr<Element> child);
    // Moves this element under another parent (drawn last there). With keepWorldPlacement the element
    // stays where it is on screen; otherwise its local placement values are kept.
    void SetParent(Element& newParent, bool keepWorldPlacement = false);
    bool IsDescendantOf(const Element& ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    Element* FindChild(std::string_view childName) const;
    // "A/B/C" from this element; empty segments are skipped.
    Element* Find(std::string_view path) const;
    // Depth first, this element's children before their children's children in sibling order.
    Element* FindDescendant(std::string_view descendantName) const;
    // Names from the root down, joined by "/", for log lines.
    std::string Path() const;

    // Ends the element and its subtree: their components get OnDisable and OnDestroy, their lifetimes
    // end and the subtree leaves its parent. A destroyed element cannot be used again.
    void Destroy();

    // ---- components ----
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (!c->IsDestroyed())
                if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    // This element or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const Element* e = this; e; e = e->parent)
            if (T* found = e->GetComponent<T>()) return found;
        return nullptr;
    }
    // This element or the first descendant (depth first) that has one.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (const auto& c : components)
            if (!c->IsDestroyed())
                if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
        for (const auto& child : children) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    std::size_t ComponentCount() const { return components.size(); }
    Component* ComponentAt(std::size_t index) const { return components[index].get(); }
    // Runs the component's disable and destroy hooks and removes it; freed at the end of the frame.
    void DestroyComponent(Component& component);

    // Runs Start (once) and Update of every running component of the active part of a tree, parents
    // before children. The scene calls it once per frame for each layer.
    static void RunFrameUpdates(Element& root, const GameClock& clock);
    // Components in this subtree that the frame walk must visit (running, and waiting for Start or
    // receiving updates); the walk skips subtrees without any.
    int FrameNeedsInSubtree() const { return frameNeeds; }

    // ---- placement ----
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    float Rotation() const { return rotation; }
    Vec3 LocalScale() const { return scale; }
    void SetAnchorMin(Vec2 v) { anchorMin = v; }
    void SetAnchorMax(Vec2 v) { anchorMax = v; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    void SetPivot(Vec2 v) { pivot = v; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition = v; }
    void SetSizeDelta(Vec2 v) { sizeDelta = v; }
    void SetRotation(float degrees) { rotation = degrees; }
    void SetLocalScale(Vec3 v) { scale = v; }
    // Fills the parent: anchors at its corners, no size delta, no offset.
    void Stretch();

    // The pivot's position in the parent's rectangle space (the parent's pivot is its origin).
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    // The element's size in its own units, from anchors and size delta.
    Vec2 Size() const;
    // Keeps the anchors and changes the size delta so the element gets this size.
    void SetSize(Vec2 size);
    // The element's rectangle in its own space (the pivot at the origin).
    LayoutRect Rect() const;

    Transform2D LocalTransform() const;
    // The same, given the parent's rectangle: walks that go down the tree pass it along instead of
    // climbing back up for every element.
    LayoutRect RectWithin(const LayoutRect& parentRect) const;
    Transform2D LocalTransformWithin(const LayoutRect& parentRect) const;
    // From the element's own space to canvas units (the layer roots span the reference canvas).
    Transform2D WorldTransform() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 canvasPoint);
    float WorldRotation() const { return WorldTransform().RotationDegrees(); }
    Vec2 WorldToLocal(Vec2 canvasPoint) const;
    Vec2 LocalToWorld(Vec2 localPoint) const { return WorldTransform().Apply(localPoint); }
    // Lower left, upper left, upper right, lower right, in canvas units.
    std::array<Vec2, 4> WorldCorners() const;
    // The upright box around those corners, in canvas units.
    LayoutRect WorldBounds() const;
    // Whether a canvas point falls inside the rectangle as drawn (rotation and scale included).
    bool ContainsWorldPoint(Vec2 canvasPoint) const;

private:
    friend class Component;
    void CountFrameNeeds(int change);
    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void NotifyActivity(bool nowActive);
    void UpdateSubtree(const GameClock& clock, const LifeWatch* alive);
    void RunDestroyHooks();
    std::unique_ptr<Element> DetachFromParent();
    LayoutRect ParentRect() const;
    Vec2 AnchorReference() const;  // the pivot's position when the anchored position is zero
    Vec2 AnchorReferenceWithin(const LayoutRect& parentRect) const;

    std::string name;
    std::string tag;
    Lifetime lifetime;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
    Element* parent = nullptr;
    std::vector<std::unique_ptr<Element>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    int frameNeeds = 0;
    float localZ = 0;
    float rotation = 0;
    Vec3 scale{1, 1, 1};
};

}  // namespace platform
