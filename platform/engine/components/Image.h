#pragma once
// A picture, or a plain rectangle of the tint colour when no picture is set. A fill method cuts the
// picture to a fraction (progress bars, radial timers).
#include <optional>

#include "platform/engine/Sprite.h"
#include "platform/engine/Vec2.h"
#include "platform/engine/components/Graphic.h"

namespace platform {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Edges of a picture, in its pixels, that keep their size when the image stretches (rounded panels and
// buttons of any width). All zero: the whole picture stretches.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    bool operator==(const SliceBorder&) const = default;
};

// Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.
class Image : public Graphic {
public:
    Image() { SetBuiltin(BuiltinKind::Image); }
    std::string_view KindName() const override { return "Image"; }

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite s) { sprite = std::move(s); }

    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod method) { fillMethod = method; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = amount < 0 ? 0 : amount > 1 ? 1 : amount; }
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int origin) { fillOrigin = origin; }
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool clockwise) { fillClockwise = clockwise; }

    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool preserve) { preserveAspect = preserve; }

    // The picture's own size in layout units (a pixel each): the sprite's part, else the whole file.
    std::optional<Vec2> NativeSize() const;
    // Sizes the element to NativeSize(); without a known size nothing changes.
    void SetNativeSize();

    // A sliced image ignores its fill.
    const SliceBorder& Slice() const { return slice; }
    void SetSlice(const SliceBorder& border) { slice = border; }
    // Layout units per picture pixel for the fixed edges.
    float SliceScale() const { return sliceScale; }
    void SetSliceScale(float scale) { sliceScale = scale > 0 ? scale : 1; }

private:
    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    SliceBorder slice;
    float sliceScale = 1;
};

}  // namespace platform
