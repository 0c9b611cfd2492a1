// The award's pure pieces: the text for each deal result and the curve the lights follow.
#include <gtest/gtest.h>

#include "progress/ending/GetExpSmall.h"

namespace {

using progress::GetExpSmall;
using services::TurnMatchResult;

TEST(AwardFlight, TextFollowsTheDealResult) {
    EXPECT_EQ(GetExpSmall::AwardText(TurnMatchResult::LOSE), "+5");
    EXPECT_EQ(GetExpSmall::AwardText(TurnMatchResult::HANGING), "+10");
    EXPECT_EQ(GetExpSmall::AwardText(TurnMatchResult::WIN), "+15");
}

// The curve bends through the corner under the badge: level at first, then climbing straight to it.
TEST(AwardFlight, LightsFollowTheQuadraticCurveThroughTheCornerBelowTheBadge) {
    struct Row {
        platform::Vec2 from, badge;
        int index;  // point t = (index + 1) / 10
        platform::Vec2 expected;
    };
    const Row rows[] = {
        {{0, 0}, {100, 100}, 4, {75, 25}},        // t = 0.5: a quarter of the way up, three quarters across
        {{0, 0}, {100, 100}, 0, {19, 1}},         // t = 0.1: mostly across, barely up
        {{0, 0}, {100, 100}, 9, {100, 100}},      // ends on the badge
        {{-200, 40}, {400, 440}, 4, {250, 140}},  // any start and badge
        {{50, 50}, {50, 50}, 6, {50, 50}},        // already there: stays put
    };
    for (const Row& row : rows) {
        const std::vector<platform::Vec2> path = GetExpSmall::FlightPath(row.from, row.badge);
        ASSERT_EQ(path.size(), 10u);
        const platform::Vec2 at = path[static_cast<std::size_t>(row.index)];
        EXPECT_NEAR(at.x, row.expected.x, 1e-3) << "point " << row.index << " from " << row.from.x << "," << row.from.y;
        EXPECT_NEAR(at.y, row.expected.y, 1e-3) << "point " << row.index << " from " << row.from.x << "," << row.from.y;
    }
}

}  // namespace
