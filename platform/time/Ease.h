#pragma once
// Easing curves: map the linear progress t (0..1) of a tween to the eased progress. Every curve is
// exactly 0 at t = 0 and exactly 1 at t = 1; Back and Elastic leave 0..1 in between.
namespace platform {

enum class EaseType {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // Back and forth between start and end in legs, ending at the end: linear legs, or legs that speed
    // up, slow down, or both. One leg unless a leg count is given, so a card flown with it arrives.
    Flash, InFlash, OutFlash, InOutFlash,
};

// The curve with its usual shape: Back overshoots by 1.70158, Elastic has amplitude 1 and period 0.3
// (0.45 for InOut), Flash makes one leg.
float Ease(EaseType type, float t);

// The same with its shape parameter: the overshoot of Back, the amplitude of Elastic (below 1 counts
// as 1), the number of legs of Flash (rounded to an odd number, so the curve ends at the end). period
// is the period of Elastic; 0 keeps the usual one. Other curves ignore both.
float Ease(EaseType type, float t, float overshootOrAmplitude, float period);

// Shape parameters a curve uses when none is given.
float DefaultEaseParameter(EaseType type);

}  // namespace platform
