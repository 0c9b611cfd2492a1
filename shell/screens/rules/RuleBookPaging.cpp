/*
 * Turns page changes into a target on the 0..1 strip and moves a value towards it with a damped
 * spring. Page changes set targetValue and isMove, Step then advances until it settles, and
 * Pressed halts it.
 */
#include "shell/screens/rules/RuleBookPaging.h"

#include <algorithm>
#include <cmath>

namespace shell {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1, so a long frame cannot make the spring blow
    // up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Arriving past the target would swing back: stop on it instead.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// Four pages lie 1/3 apart; a single page gets 1 instead of a division by zero.
RuleBookPaging::RuleBookPaging(int pages)
    : nodeValue(pages > 1 ? 1.0f / static_cast<float>(pages - 1) : 1.0f), pageCount(std::max(1, pages)) {}

bool RuleBookPaging::Next() {
    if (curPage >= LastPage()) return false;
    ++curPage;
    targetValue += nodeValue;
    isMove = true;
    return true;
}

bool RuleBookPaging::Previous() {
    if (curPage <= 0) return false;
    --curPage;
    targetValue -= nodeValue;
    isMove = true;
    return true;
}

void RuleBookPaging::GoToPage(int page) {
    page = std::clamp(page, 0, LastPage());
    targetValue += nodeValue * static_cast<float>(page - curPage);
    curPage = page;
    isMove = true;
}

void RuleBookPaging::ComeBackToFirst() {
    curPage = 0;
    targetValue = 0;
    isMove = true;
}

void RuleBookPaging::Pressed(float value) {
    startScrollValue = value;
    isMove = false;
}

std::optional<int> RuleBookPaging::Released(float value) {
    // Written as a negation so that NaN is refused too.
    if (!(value >= 0 && value <= 1)) return std::nullopt;
    // Forward adds 0.9 page before rounding down, backward 0.1. With four pages, 0 to 0.04 gives
    // floor(1.02), page 1; 1/3 to 0.29 gives floor(0.97), page 0.
    const float f = value >= startScrollValue ? 1.9f : 1.1f;
    const int page = static_cast<int>(std::floor((value + nodeValue * f) / nodeValue - 1));
    curPage = std::clamp(page, 0, LastPage());
    targetValue = static_cast<float>(curPage) * nodeValue;
    isMove = true;
    return curPage;
}

float RuleBookPaging::Step(float value, float dt) {
    if (!isMove) return value;
    if (std::fabs(value - targetValue) < kSettleDistance) {
        isMove = false;
        return targetValue;
    }
    return SmoothDamp(value, targetValue, moveSpeed, smoothTime, dt);
}

}  // namespace shell
