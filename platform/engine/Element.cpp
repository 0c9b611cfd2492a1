/*
 * Keeps a tree in which each parent owns its children and components, and passes activity, frame
 * updates and destruction down it. Hooks may change the tree in the middle of a walk, so walks go
 * by index or over a snapshot and check the flags again after each hook. Each element also holds
 * the number of components in its subtree that need a frame, which attaching and detaching must
 * keep right. Placement is computed on demand from the parent's rect, the anchors and the pivot,
 * with no cached transforms.
 */
#include "platform/engine/Element.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/DestroyedObjects.h"

namespace platform {

std::unique_ptr<Element> Element::CreateRoot(std::string name) {
    return std::make_unique<Element>(std::move(name));
}

Element::Element(std::string name_) : name(std::move(name_)) {}

Element::~Element() {
    // A tree freed without Destroy() (the scene closing, a test's root going out of scope) still tells
    // its components, so nothing they registered outlives them.
    if (!destroyed) RunDestroyHooks();
}

// ---------------------------------------------------------------- activity

void Element::SetActive(bool active) {
    // Under an inactive parent this only records the wish; it takes effect when the ancestors
    // become active.
    if (activeSelf == active || destroyed) return;
    activeSelf = active;
    RefreshActiveInHierarchy();
}

void Element::RefreshActiveInHierarchy() {
    const bool now = activeSelf && (!parent || parent->activeInHierarchy);
    if (now == activeInHierarchy) return;
    // Stored before the hooks run, because components and children compare against this flag. If a
    // hook deactivates the element again, the child loop reads the current value and wakes
    // nothing.
    activeInHierarchy = now;
    NotifyActivity(now);
    // A hook may have moved or destroyed children; walk by index over the current list.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->RefreshActiveInHierarchy();
}

void Element::NotifyActivity(bool nowActive) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (nowActive && !activeInHierarchy) return;  // an earlier hook deactivated us again
        if (nowActive)
            c.BecameActive();
        else
            c.BecameInactive();
    }
}

// ---------------------------------------------------------------- hierarchy

Element* Element::Root() {
    Element* e = this;
    while (e->parent) e = e->parent;
    return e;
}

Element* Element::CreateChild(std::string childName) {
    return Adopt(std::make_unique<Element>(std::move(childName)));
}

Element* Element::Adopt(std::unique_ptr<Element> child) {
    assert(child && !child->parent && child.get() != this && !IsDescendantOf(*child));
    Element* raw = child.get();
    raw->parent = this;
    children.push_back(std::move(child));
    // Added before the activity refresh: the parent link is already set, so hooks that start or
    // stop components pass their own changes up. Counting afterwards would add those changes
    // twice.
    CountFrameNeeds(raw->frameNeeds);
    raw->RefreshActiveInHierarchy();
    return raw;
}

// Moves the element to the end of the new parent's children, even when that is the parent it
// already has. Without keepWorldPlacement the anchors, offset, rotation and scale stay as they are
// and are read against the new parent.
void Element::SetParent(Element& newParent, bool keepWorldPlacement) {
    assert(parent && "a detached root joins a tree through Adopt");
    assert(&newParent != this && !newParent.IsDescendantOf(*this));
    if (destroyed || newParent.destroyed) return;
    // Taken while the old ancestors are still linked; after the detach they no longer contribute.
    const Transform2D world = WorldTransform();
    std::unique_ptr<Element> self = DetachFromParent();
    self->parent = &newParent;
    newParent.children.push_back(std::move(self));
    newParent.CountFrameNeeds(frameNeeds);
    if (keepWorldPlacement) {
        const Transform2D parentWorld = newParent.WorldTransform();
        const Transform2D local = parentWorld.Inverse() * world;
        rotation = local.RotationDegrees();
        const Vec2 axes = local.AxisScale();
        scale = Vec3(axes.x, axes.y, scale.z);
        // Needs the new parent in place, since the offset is worked out from that parent's anchor
        // reference. Depth and scale.z are carried over unchanged.
        SetLocalPosition(Vec3(Vec2(local.tx, local.ty), localZ));
    }
    RefreshActiveInHierarchy();
}

bool Element::IsDescendantOf(const Element& ancestor) const {
    for (const Element* e = parent; e; e = e->parent)
        if (e == &ancestor) return true;
    return false;
}

// Hands sole ownership to the caller. Dropping the result would free the element while its own
// method is still running, so callers store it at once.
std::unique_ptr<Element> Element::DetachFromParent() {
    assert(parent);
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    assert(it != siblings.end());
    std::unique_ptr<Element> self = std::move(*it);
    siblings.erase(it);
    // Takes the whole subtree's count off the old ancestors, which must happen while the parent
    // link still leads to them.
    parent->CountFrameNeeds(-frameNeeds);
    parent = nullptr;
    return self;
}

int Element::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index is the final position, counted after the element has been taken out: moving A to 2 in
// A B C D leaves B C D, then gives B C A D. Values out of range are clamped to the ends.
void Element::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    const int current = SiblingIndex();
    if (target == current) return;
    std::unique_ptr<Element> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
}

void Element::SetAsLastSibling() {
    if (parent) SetSiblingIndex(static_cast<int>(parent->children.size()) - 1);
}

void Element::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Element* Element::FindChild(std::string_view childName) const {
    for (const auto& child : children)
        if (!child->destroyed && child->name == childName) return child.get();
    return nullptr;
}

// Follows names from this element's children downwards, so "Panel/Title" does not include this
// element's own name. Empty segments are skipped and an empty path answers the element itself.
// Where siblings share a name, only the first live one is followed.
Element* Element::Find(std::string_view path) const {
    const Element* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (segment.empty()) continue;
        at = at->FindChild(segment);
        if (!at) return nullptr;
    }
    return const_cast<Element*>(at);
}

// Direct children come first, then each child's subtree in order, so a deep match under the first
// child wins over a shallower one under the second.
Element* Element::FindDescendant(std::string_view descendantName) const {
    if (Element* direct = FindChild(descendantName)) return direct;
    for (const auto& child : children)
        if (Element* deeper = child->FindDescendant(descendantName)) return deeper;
    return nullptr;
}

// Starts with the root's own name, which Find called on the root does not expect.
std::string Element::Path() const {
    std::string path = name;
    for (const Element* e = parent; e; e = e->parent) path = e->name + "/" + path;
    return path;
}

// The hooks run while the element is still linked, so they can reach its ancestors. A root has no
// parent to take it from: it is marked destroyed and stays with its owner.
void Element::Destroy() {
    if (destroyed) return;
    RunDestroyHooks();
    if (parent) DestroyedObjects::GetInstance().Keep(DetachFromParent());
}

void Element::RunDestroyHooks() {
    // Components first, then the subtree, so a screen can still reach its children in OnDestroy.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->RunDestroy();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (!children[i]->destroyed) children[i]->RunDestroyHooks();
    destroyed = true;
    activeInHierarchy = false;
    lifetime.End();
}

// ---------------------------------------------------------------- components

void Element::AttachComponent(std::unique_ptr<Component> component) {
    assert(!destroyed);
    Component* raw = component.get();
    // Stored before attaching, because Attach may run Awake and OnEnable at once and these may
    // look through the element's components. The raw pointer survives growth of the list, which
    // moves only the owning pointers.
    components.push_back(std::move(component));
    raw->Attach(*this);
}

void Element::DestroyComponent(Component& component) {
    auto it = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == components.end()) return;
    component.RunDestroy();
    // Looked up again: a destroy hook may have added components.
    it = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &component; });
    std::unique_ptr<Component> owned = std::move(*it);
    components.erase(it);
    DestroyedObjects::GetInstance().Keep(std::move(owned));
}

// Every ancestor gets the change too, so a zero at any level lets the frame walk skip that whole
// subtree.
void Element::CountFrameNeeds(int change) {
    for (Element* e = this; e; e = e->parent) e->frameNeeds += change;
}

void Element::RunFrameUpdates(Element& root, const GameClock& clock) {
    if (!root.activeInHierarchy || root.destroyed || root.frameNeeds == 0) return;
    // A root has no parent to keep it until the end of the frame: what it runs may free it outright.
    const LifeWatch rootAlive = root.Watch();
    root.UpdateSubtree(clock, &rootAlive);
}

// Runs an element's components before its children. Components added during the loop are still
// reached in this frame, while children added here after the snapshot wait for the next one.
void Element::UpdateSubtree(const GameClock& clock, const LifeWatch* alive) {
    // Below the root a destroyed element stays in memory until the end of the frame, so the flags are
    // safe to read; only the root needs its watch.
    const auto stopped = [this, alive] { return (alive && Expired(*alive)) || destroyed || !activeInHierarchy; };
    for (std::size_t i = 0; i < components.size(); ++i) {
        components[i]->RunFrame(clock);
        if (stopped()) return;
    }
    if (children.empty()) return;
    // Children may come and go while we walk: walk a snapshot, kept on one shared stack so that a frame
    // allocates nothing once the stack has grown to the tree's size.
    static std::vector<Element*> pending;
    const std::size_t begin = pending.size();
    for (const auto& child : children) pending.push_back(child.get());
    const std::size_t end = pending.size();
    // Nested calls push above this range and cut the stack back to their own start: with 3 entries
    // here, a child's 2 take places 3 and 4 and are gone on return. Entries are read by index
    // because that growth may move the storage.
    for (std::size_t i = begin; i < end; ++i) {
        Element* child = pending[i];
        // Counted when reached, not when the snapshot was taken: an earlier update may have started one.
        if (!child->destroyed && child->parent == this && child->activeInHierarchy && child->frameNeeds > 0)
            child->UpdateSubtree(clock, nullptr);
        if (stopped()) break;
    }
    pending.resize(begin);
}

// ---------------------------------------------------------------- placement

void Element::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

LayoutRect Element::ParentRect() const {
    return parent ? parent->Rect() : LayoutRect{};
}

Vec2 Element::AnchorReference() const {
    return AnchorReferenceWithin(ParentRect());
}

// Gives the point that anchoredPosition is measured from, in the parent's space. In a parent rect
// from (-960, -540) sized 1920 x 1080, both anchors at (1, 1) give (960, 540); anchors (0, 0) to
// (1, 1) with a centred pivot give (0, 0).
Vec2 Element::AnchorReferenceWithin(const LayoutRect& p) const {
    const Vec2 anchorLow = p.Min() + p.Size().Scaled(anchorMin);
    const Vec2 anchorSpan = p.Size().Scaled(anchorMax - anchorMin);
    return anchorLow + anchorSpan.Scaled(pivot);
}

Vec3 Element::LocalPosition() const {
    return Vec3(AnchorReference() + anchoredPosition, localZ);
}

void Element::SetLocalPosition(Vec3 position) {
    anchoredPosition = position.XY() - AnchorReference();
    localZ = position.z;
}

Vec2 Element::Size() const {
    return ParentRect().Size().Scaled(anchorMax - anchorMin) + sizeDelta;
}

// The inverse of Size: with anchors spanning a parent 1920 wide, a width of 1880 is stored as -40.
// The size therefore still follows the parent when that is resized later.
void Element::SetSize(Vec2 size) {
    sizeDelta = size - ParentRect().Size().Scaled(anchorMax - anchorMin);
}

LayoutRect Element::Rect() const {
    return RectWithin(ParentRect());
}

// The pivot is the origin of local space, so 200 x 100 with a centred pivot gives (-100, -50, 200,
// 100). Passing the parent's rect in spares a caller that already has it the climb through the
// ancestors that Rect makes.
LayoutRect Element::RectWithin(const LayoutRect& parentRect) const {
    const Vec2 size = parentRect.Size().Scaled(anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Transform2D Element::LocalTransformWithin(const LayoutRect& parentRect) const {
    return Transform2D::TranslateRotateScale(AnchorReferenceWithin(parentRect) + anchoredPosition, rotation,
                                             {scale.x, scale.y});
}

Transform2D Element::LocalTransform() const {
    return Transform2D::TranslateRotateScale(LocalPosition().XY(), rotation, {scale.x, scale.y});
}

Transform2D Element::WorldTransform() const {
    Transform2D world = LocalTransform();
    // Each ancestor goes on the left, so a point passes through the element's own transform first
    // and the root's last.
    for (const Element* e = parent; e; e = e->parent) world = e->LocalTransform() * world;
    return world;
}

Vec2 Element::WorldPosition() const {
    return WorldTransform().Apply({0, 0});
}

void Element::SetWorldPosition(Vec2 canvasPoint) {
    const Vec2 local = parent ? parent->WorldToLocal(canvasPoint) : canvasPoint;
    SetLocalPosition(Vec3(local, localZ));
}

Vec2 Element::WorldToLocal(Vec2 canvasPoint) const {
    return WorldTransform().Inverse().Apply(canvasPoint);
}

// The order is lower left, upper left, upper right, lower right in local space, before rotation or
// scale is applied.
std::array<Vec2, 4> Element::WorldCorners() const {
    const Transform2D world = WorldTransform();
    const LayoutRect r = Rect();
    return {world.Apply({r.x, r.y}), world.Apply({r.x, r.y + r.height}), world.Apply({r.x + r.width, r.y + r.height}),
            world.Apply({r.x + r.width, r.y})};
}

// The upright box around the corners, which grows with rotation: a 100 x 100 square turned by 45
// degrees gives about 141 x 141.
LayoutRect Element::WorldBounds() const {
    const std::array<Vec2, 4> corners = WorldCorners();
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2 c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Element::ContainsWorldPoint(Vec2 canvasPoint) const {
    const Transform2D world = WorldTransform();
    // An element scaled to zero has no inverse and contains no point. Otherwise the point is
    // tested in local space, so rotated elements are matched by their true shape rather than their
    // bounds.
    if (!world.Invertible()) return false;
    return Rect().Contains(world.Inverse().Apply(canvasPoint));
}

}  // namespace platform
