#pragma once
// A picture, or a plain rectangle of the tint colour when no picture is set. A fill method cuts the
// picture to a fraction (progress bars, radial timers).
#include "platform/engine/Sprite.h"
#include "platform/engine/components/Graphic.h"

namespace platform {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.
class Image : public Graphic {
public:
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

private:
    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
};

}  // namespace platform
