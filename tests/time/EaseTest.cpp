/*
 * Compares each easing curve with a table of reference values, then checks its end points and the
 * optional shape parameters. Ease maps progress t from 0 to 1 onto a share of the way; Back and
 * Elastic curves may leave that range in between, so results are not limited to it. Without
 * parameters the flash curves have a single leg and match Linear and the Quad curves, as the table
 * shows.
 */
#include "platform/time/Ease.h"

#include <gtest/gtest.h>

namespace {

using platform::Ease;
using platform::EaseType;

// The order of at must match the ts array in the test below. The name is there to make a failure
// message readable.
struct EaseCase {
    EaseType type;
    const char* name;
    float at[3];  // at t = 0.25, 0.5, 0.8
};

// Reference values from the published curve formulas.
const EaseCase kEases[] = {
    {EaseType::Linear, "Linear", {0.250000f, 0.500000f, 0.800000f}},
    {EaseType::InSine, "InSine", {0.076120f, 0.292893f, 0.690983f}},
    {EaseType::OutSine, "OutSine", {0.382683f, 0.707107f, 0.951057f}},
    {EaseType::InOutSine, "InOutSine", {0.146447f, 0.500000f, 0.904508f}},
    {EaseType::InQuad, "InQuad", {0.062500f, 0.250000f, 0.640000f}},
    {EaseType::OutQuad, "OutQuad", {0.437500f, 0.750000f, 0.960000f}},
    {EaseType::InOutQuad, "InOutQuad", {0.125000f, 0.500000f, 0.920000f}},
    {EaseType::InCubic, "InCubic", {0.015625f, 0.125000f, 0.512000f}},
    {EaseType::OutCubic, "OutCubic", {0.578125f, 0.875000f, 0.992000f}},
    {EaseType::InOutCubic, "InOutCubic", {0.062500f, 0.500000f, 0.968000f}},
    {EaseType::InQuart, "InQuart", {0.003906f, 0.062500f, 0.409600f}},
    {EaseType::OutQuart, "OutQuart", {0.683594f, 0.937500f, 0.998400f}},
    {EaseType::InOutQuart, "InOutQuart", {0.031250f, 0.500000f, 0.987200f}},
    {EaseType::InQuint, "InQuint", {0.000977f, 0.031250f, 0.327680f}},
    {EaseType::OutQuint, "OutQuint", {0.762695f, 0.968750f, 0.999680f}},
    {EaseType::InOutQuint, "InOutQuint", {0.015625f, 0.500000f, 0.994880f}},
    {EaseType::InExpo, "InExpo", {0.005524f, 0.031250f, 0.250000f}},
    {EaseType::OutExpo, "OutExpo", {0.823223f, 0.968750f, 0.996094f}},
    {EaseType::InOutExpo, "InOutExpo", {0.015625f, 0.500000f, 0.992188f}},
    {EaseType::InCirc, "InCirc", {0.031754f, 0.133975f, 0.400000f}},
    {EaseType::OutCirc, "OutCirc", {0.661438f, 0.866025f, 0.979796f}},
    {EaseType::InOutCirc, "InOutCirc", {0.066987f, 0.500000f, 0.958258f}},
    {EaseType::InBack, "InBack", {-0.064137f, -0.087698f, 0.294198f}},
    {EaseType::OutBack, "OutBack", {0.817410f, 1.087697f, 1.046451f}},
    {EaseType::InOutBack, "InOutBack", {-0.099682f, 0.500000f, 1.092556f}},
    {EaseType::InElastic, "InElastic", {-0.005524f, -0.015625f, -0.125000f}},
    {EaseType::OutElastic, "OutElastic", {0.911612f, 1.015625f, 1.001953f}},
    {EaseType::InOutElastic, "InOutElastic", {0.011969f, 0.500000f, 1.003906f}},
    {EaseType::InBounce, "InBounce", {0.027344f, 0.234375f, 0.697500f}},
    {EaseType::OutBounce, "OutBounce", {0.472656f, 0.765625f, 0.940000f}},
    {EaseType::InOutBounce, "InOutBounce", {0.117188f, 0.500000f, 0.886250f}},
    {EaseType::Flash, "Flash", {0.250000f, 0.500000f, 0.800000f}},
    {EaseType::InFlash, "InFlash", {0.062500f, 0.250000f, 0.640000f}},
    {EaseType::OutFlash, "OutFlash", {0.437500f, 0.750000f, 0.960000f}},
    {EaseType::InOutFlash, "InOutFlash", {0.125000f, 0.500000f, 0.920000f}},
};

// The table is rounded to six decimals and the curves use float arithmetic, so a small tolerance
// is needed. A row can be checked by hand: InOutQuad at 0.8 is 1 - (2 - 1.6)² / 2 = 0.92.
TEST(EaseTest, EveryCurveHasItsShapeInBetween) {
    const float ts[3] = {0.25f, 0.5f, 0.8f};
    for (const EaseCase& c : kEases)
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(Ease(c.type, ts[i]), c.at[i], 2e-5f) << c.name << " at t=" << ts[i];
}

// The ends are compared exactly, so that a finished movement rests precisely on its target.
// Formulas alone do not ensure this: the exponential one, 2^(10(t - 1)), gives about 0.001 at t =
// 0. Progress outside 0 to 1 is held at the nearer end.
TEST(EaseTest, EveryCurveStartsAndEndsExactly) {
    for (const EaseCase& c : kEases) {
        EXPECT_EQ(Ease(c.type, 0.0f), 0.0f) << c.name;
        EXPECT_EQ(Ease(c.type, 1.0f), 1.0f) << c.name;
        EXPECT_EQ(Ease(c.type, -0.5f), 0.0f) << c.name << " before the start";
        EXPECT_EQ(Ease(c.type, 1.5f), 1.0f) << c.name << " after the end";
    }
}

// For InBack the third argument is the overshoot: 3 gives 0.0625 * (4 * 0.25 - 3) = -0.125 at t =
// 0.25, against -0.064 by default. For flash curves it is the number of legs. With five, each
// lasts 0.2, so t = 0.3 is halfway through the second. The even count is tried just short of 1
// because at 1 the result is 1 whatever the legs do.
TEST(EaseTest, ShapeParameters) {
    // A larger overshoot dips further below the start.
    EXPECT_LT(Ease(EaseType::InBack, 0.25f, 3.0f, 0), Ease(EaseType::InBack, 0.25f));
    // Five flash legs: at t = 0.3 the second leg is heading back to the start.
    EXPECT_NEAR(Ease(EaseType::Flash, 0.3f, 5, 0), 0.5f, 1e-5f);
    // With three legs, t = 0.5 is halfway through the second, which runs back. Eased out, half the
    // leg covers 0.75 of the way, leaving 1 - 0.75 = 0.25.
    EXPECT_NEAR(Ease(EaseType::OutFlash, 0.5f, 3, 0), 0.25f, 1e-5f);  // the middle leg, eased out
    // An even leg count is made odd, so the curve still ends at the end.
    EXPECT_GT(Ease(EaseType::Flash, 0.999999f, 2, 0), 0.99f);
}

}  // namespace
