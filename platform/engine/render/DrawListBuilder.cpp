/*
 * Flattens the element tree into draw commands, back to front: an element's graphics, then its
 * particles, then its children. Transform, fade and clip travel down by value, so a change made in
 * one subtree never reaches its siblings. Building only appends, so a list that is used again has
 * to be cleared first.
 */
#include "platform/engine/render/DrawListBuilder.h"

#include <algorithm>

#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/ParticleEmitter.h"
#include "platform/engine/components/RawImage.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Text.h"

namespace platform {
namespace {

// When an element's commands are made, alpha already includes its own fade groups, but the clip
// comes only from scroll areas above it.
struct Inherited {
    Transform2D world;
    float alpha = 1;
    bool hasClip = false;
    LayoutRect clip;
};

// Gives the upright box around the transformed rectangle. All four corners are needed, since a
// rotation or negative scale can make any of them the outermost. A 100 x 100 square turned by 45
// degrees gives a box about 141 on a side.
LayoutRect Bounds(const Transform2D& world, const LayoutRect& r) {
    const Vec2 corners[4] = {world.Apply({r.x, r.y}), world.Apply({r.x + r.width, r.y}),
                             world.Apply({r.x, r.y + r.height}), world.Apply({r.x + r.width, r.y + r.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The returned reference points into the vector and is good only until the next command is added,
// which may move the storage.
DrawCommand& Begin(DrawList& out, const Element& e, const Inherited& at, const LayoutRect& rect, const Graphic& g,
                   DrawCommand::Kind kind) {
    DrawCommand& c = out.commands.emplace_back();
    c.kind = kind;
    c.element = &e;
    c.elementName = e.Name();
    c.world = at.world;
    c.rect = rect;
    c.color = g.DrawColor();
    c.color.a *= at.alpha;
    c.hasClip = at.hasClip;
    c.clip = at.clip;
    return c;
}

void Visit(const Element& e, const Transform2D& parentWorld, const LayoutRect& parentRect, Inherited inherited,
           DrawList& out) {
    if (!e.ActiveInHierarchy()) return;
    inherited.world = parentWorld * e.LocalTransformWithin(parentRect);
    const LayoutRect rect = e.RectWithin(parentRect);
    const ScrollArea* clipper = nullptr;
    // Fades are gathered in a pass of their own, because a FadeGroup may come after the Image it
    // has to fade. They multiply: 0.5 inside 0.5 draws at 0.25.
    for (std::size_t i = 0; i < e.ComponentCount(); ++i) {
        const Component* component = e.ComponentAt(i);
        if (!component->IsActiveAndEnabled()) continue;
        if (component->Builtin() == BuiltinKind::FadeGroup)
            inherited.alpha *= static_cast<const FadeGroup*>(component)->Alpha();
        else if (component->Builtin() == BuiltinKind::ScrollArea &&
                 static_cast<const ScrollArea*>(component)->ClipsContent())
            clipper = static_cast<const ScrollArea*>(component);
    }
    // A fully faded subtree draws nothing.
    if (inherited.alpha <= 0) return;
    for (std::size_t i = 0; i < e.ComponentCount(); ++i) {
        const Component* component = e.ComponentAt(i);
        if (!component->IsActiveAndEnabled()) continue;
        if (component->Builtin() == BuiltinKind::Image) {
            const auto* image = static_cast<const Image*>(component);
            DrawCommand& c = Begin(out, e, inherited, rect, *image, DrawCommand::Kind::Image);
            c.sprite = {image->GetSprite().texture, image->GetSprite().rect};
            c.fillMethod = image->GetFillMethod();
            c.fillAmount = image->FillAmount();
            c.fillOrigin = image->FillOrigin();
            c.fillClockwise = image->FillClockwise();
            c.preserveAspect = image->PreserveAspect();
            c.slice = image->Slice();
            c.sliceScale = image->SliceScale();
        } else if (component->Builtin() == BuiltinKind::RawImage) {
            const auto* raw = static_cast<const RawImage*>(component);
            DrawCommand& c = Begin(out, e, inherited, rect, *raw, DrawCommand::Kind::Image);
            c.rawTexture = raw->Texture();
            c.uv = raw->UvRect();
        } else if (component->Builtin() == BuiltinKind::Text) {
            const auto* text = static_cast<const Text*>(component);
            // An empty text adds no command, while an image without a sprite still does and draws
            // as a plain colour.
            if (text->GetText().empty()) continue;
            DrawCommand& c = Begin(out, e, inherited, rect, *text, DrawCommand::Kind::Text);
            c.text = text->GetText();
            c.textSerial = text->TextSerial();
            c.fontSize = text->FontSize();
            c.alignment = text->Alignment();
            c.wrap = text->Wrap();
            c.overflow = text->Overflow();
            c.bold = text->Bold();
            c.lineSpacing = text->LineSpacing();
            c.outlineWidth = text->OutlineWidth();
            c.outlineColor = text->OutlineColor();
            // The outline has its own alpha, and Begin has faded only the main colour.
            c.outlineColor.a *= inherited.alpha;
        }
    }
    // Particles fly above their own element and below its children.
    for (std::size_t i = 0; i < e.ComponentCount(); ++i) {
        // A separate pass keeps this order even when the emitter comes before an Image in the
        // component list.
        if (e.ComponentAt(i)->Builtin() != BuiltinKind::ParticleEmitter) continue;
        const auto* emitter = static_cast<const ParticleEmitter*>(e.ComponentAt(i));
        if (!emitter->IsActiveAndEnabled()) continue;
        for (const Particle& p : emitter->Particles()) {
            DrawCommand& c = out.commands.emplace_back();
            c.kind = DrawCommand::Kind::Image;
            c.element = &e;
            c.elementName = e.Name();
            // Particle positions are in the element's own space, so particles move, turn and scale
            // with it.
            c.world = inherited.world * Transform2D::TranslateRotateScale(p.position, p.rotation, {1, 1});
            const float size = emitter->SizeOf(p);
            // Centred on the origin so that the particle turns about its middle: size 10 gives
            // {-5, -5, 10, 10}.
            c.rect = {-size / 2, -size / 2, size, size};
            c.color = emitter->ColorOf(p);
            c.color.a *= inherited.alpha;
            c.hasClip = inherited.hasClip;
            c.clip = inherited.clip;
            c.sprite = {emitter->Settings().sprite.texture, emitter->Settings().sprite.rect};
        }
    }
    // The clip is added only after the element's own commands, so it limits the children and not
    // the scroll area's own graphics. Nested viewports intersect: 0 to 100 and 60 to 160 leave 60
    // to 100.
    if (clipper) {
        const LayoutRect own = Bounds(inherited.world, rect);
        inherited.clip = inherited.hasClip ? LayoutRect::Intersection(inherited.clip, own) : own;
        inherited.hasClip = true;
    }
    const Transform2D world = inherited.world;
    // Each child gets its own copy of the inherited state and replaces the world in it, while fade
    // and clip carry on.
    for (std::size_t i = 0; i < e.ChildCount(); ++i) Visit(*e.Child(i), world, rect, inherited, out);
}

}  // namespace

void DrawListBuilder::Build(const Scene& scene, DrawList& out) {
    for (const Element* layer : scene.Layers()) BuildTree(*layer, out);
}

void DrawListBuilder::BuildTree(const Element& root, DrawList& out) {
    Transform2D parentWorld;
    LayoutRect parentRect;
    // The parent supplies only the placement. Fades and clips from above the root are not applied,
    // as the walk starts with alpha 1 and no clip.
    if (root.Parent()) {
        parentWorld = root.Parent()->WorldTransform();
        parentRect = root.Parent()->Rect();
    }
    Visit(root, parentWorld, parentRect, Inherited{}, out);
}

}  // namespace platform
