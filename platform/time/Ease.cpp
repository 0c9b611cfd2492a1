/*
 * Computes eased progress from linear progress, without keeping any state. Ease settles both ends
 * first, so the formulas see only values strictly between 0 and 1, then picks the formula by type;
 * the power, bounce, elastic and flash families share helpers. The short overload passes the usual
 * shape parameter and a period of 0, which selects the default period.
 */
#include "platform/time/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InPower(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPower(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
// Two half-size power curves that meet at 0.5. For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125, and t
// = 0.5 takes the second branch and gives 1 - 1 / 2 = 0.5.
float InOutPower(float t, int n) {
    const float p = static_cast<float>(n);
    return t < 0.5f ? std::pow(2.0f, p - 1) * std::pow(t, p) : 1 - std::pow(-2 * t + 2, p) / 2;
}

float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// Phase shift of Penner's elastic for amplitude a and period p.
float ElasticShift(float& a, float p) {
    // Raises the caller's amplitude as well, since the arcsine below has no value for 1 / a above
    // 1. The quarter period is what the general formula gives for a = 1.
    if (a < 1) {
        a = 1;
        return p / 4;
    }
    return p / (2 * kPi) * std::asin(1 / a);
}

// The shift makes a * sin(2 * pi * s / p) equal 1, so the curve arrives at 1 when u reaches 0.
float InElastic(float t, float a, float p) {
    const float s = ElasticShift(a, p);
    const float u = t - 1;
    return -(a * std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * kPi / p));
}

float OutElastic(float t, float a, float p) {
    const float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}

// Both halves give 0.5 at u = 0, so the swing passes the middle without a jump.
float InOutElastic(float t, float a, float p) {
    const float s = ElasticShift(a, p);
    const float u = 2 * t - 1;
    if (u < 0) return -0.5f * (a * std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * kPi / p));
    return a * std::pow(2.0f, -10 * u) * std::sin((u - s) * 2 * kPi / p) * 0.5f + 1;
}

float Flash(EaseType type, float t, float legsParameter) {
    int legs = static_cast<int>(std::lround(legsParameter));
    if (legs < 1) legs = 1;
    // Even legs run forward and odd ones back, counted from 0, so only an odd number of legs
    // finishes at the end: 2 becomes 3.
    if (legs % 2 == 0) ++legs;
    const float scaled = t * static_cast<float>(legs);
    int leg = static_cast<int>(std::floor(scaled));
    // Rounding in the product can reach the leg count just below t = 1; this keeps such a value on
    // the last leg.
    if (leg > legs - 1) leg = legs - 1;
    const float local = scaled - static_cast<float>(leg);
    float shaped = local;
    switch (type) {
        case EaseType::InFlash: shaped = local * local; break;
        case EaseType::OutFlash: shaped = OutPower(local, 2); break;
        case EaseType::InOutFlash: shaped = InOutPower(local, 2); break;
        default: break;
    }
    // With three linear legs, t = 0.4 scales to 1.2: leg 1, 0.2 of the way along, running back, so
    // the result is about 0.8.
    return leg % 2 == 0 ? shaped : 1 - shaped;
}

}  // namespace

float DefaultEaseParameter(EaseType type) {
    switch (type) {
        case EaseType::InBack:
        case EaseType::OutBack:
        case EaseType::InOutBack: return 1.70158f;
        case EaseType::Flash:
        case EaseType::InFlash:
        case EaseType::OutFlash:
        case EaseType::InOutFlash: return 1;
        // This is the amplitude of the Elastic curves; the other curves that land here ignore it.
        default: return 1;
    }
}

float Ease(EaseType type, float t) { return Ease(type, t, DefaultEaseParameter(type), 0); }

float Ease(EaseType type, float t, float parameter, float period) {
    // The formulas alone would miss some ends: InExpo gives 2^-10, about 0.001, at 0, and OutExpo
    // about 0.999 at 1.
    if (!(t > 0)) return 0;  // NaN lands here too
    if (t >= 1) return 1;
    const float s = parameter;
    switch (type) {
        case EaseType::Linear: return t;
        case EaseType::InSine: return 1 - std::cos(t * kPi / 2);
        case EaseType::OutSine: return std::sin(t * kPi / 2);
        case EaseType::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case EaseType::InQuad: return InPower(t, 2);
        case EaseType::OutQuad: return OutPower(t, 2);
        case EaseType::InOutQuad: return InOutPower(t, 2);
        case EaseType::InCubic: return InPower(t, 3);
        case EaseType::OutCubic: return OutPower(t, 3);
        case EaseType::InOutCubic: return InOutPower(t, 3);
        case EaseType::InQuart: return InPower(t, 4);
        case EaseType::OutQuart: return OutPower(t, 4);
        case EaseType::InOutQuart: return InOutPower(t, 4);
        case EaseType::InQuint: return InPower(t, 5);
        case EaseType::OutQuint: return OutPower(t, 5);
        case EaseType::InOutQuint: return InOutPower(t, 5);
        case EaseType::InExpo: return std::pow(2.0f, 10 * t - 10);
        case EaseType::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case EaseType::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case EaseType::InCirc: return 1 - std::sqrt(1 - t * t);
        case EaseType::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case EaseType::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // Dips below 0 before it rises: with the usual overshoot, t = 0.5 gives about 0.338 -
        // 0.425 = -0.088.
        case EaseType::InBack: return (s + 1) * t * t * t - s * t * t;
        case EaseType::OutBack: {
            const float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case EaseType::InOutBack: {
            const float c = s * 1.525f;
            if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
            const float u = 2 * t - 2;
            return (u * u * ((c + 1) * u + c) + 2) / 2;
        }
        case EaseType::InElastic: return InElastic(t, s, period > 0 ? period : 0.3f);
        case EaseType::OutElastic: return OutElastic(t, s, period > 0 ? period : 0.3f);
        case EaseType::InOutElastic: return InOutElastic(t, s, period > 0 ? period : 0.45f);
        // The In curve is the Out curve turned around both ways, and InOutBounce joins a half-size
        // copy of each at 0.5.
        case EaseType::InBounce: return 1 - OutBounce(1 - t);
        case EaseType::OutBounce: return OutBounce(t);
        case EaseType::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case EaseType::Flash:
        case EaseType::InFlash:
        case EaseType::OutFlash:
        case EaseType::InOutFlash: return Flash(type, t, s);
    }
    // Reached only by a value that is none of the enumerators, which is then treated as linear.
    return t;
}

}  // namespace platform
