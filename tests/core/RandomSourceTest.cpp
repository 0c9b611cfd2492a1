/*
 * Pins down RandomSource, which turns a seed into a repeatable stream: equal seeds agree, seed 1
 * yields known values, and ranges respect their bounds even when empty. The seeds are fixed, so
 * each run draws the same numbers.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/RandomSource.h"

using platform::RandomSource;

// Pins the stream: a change here changes every seeded deal and every golden game.
TEST(RandomSource, SameSeedGivesTheSameStreamEverywhere) {
    RandomSource random(42);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(random.Range(0, 32));
    RandomSource again(42);
    for (int expected : draws) EXPECT_EQ(again.Range(0, 32), expected);
    EXPECT_EQ(RandomSource(1).NextU64(), RandomSource(1).NextU64());
    EXPECT_NE(RandomSource(1).NextU64(), RandomSource(2).NextU64());
}

TEST(RandomSource, GoldenValuesForSeedOne) {
    RandomSource random(1);
    // Compared with constants, because two generators changed in the same way would still agree
    // with each other.
    EXPECT_EQ(random.NextU64(), 0xb3f2af6d0fc710c5ULL);
    EXPECT_EQ(random.NextU64(), 0x853b559647364ceaULL);
}

TEST(RandomSource, RangesStayInsideTheirBoundsAndReachBothEnds) {
    RandomSource random(7);
    std::set<int> exclusive, inclusive;
    for (int i = 0; i < 2000; ++i) {
        const int a = random.Range(-3, 4);
        ASSERT_GE(a, -3);
        ASSERT_LT(a, 4);
        exclusive.insert(a);
        const int b = random.RangeInclusive(80, 90);
        ASSERT_GE(b, 80);
        ASSERT_LE(b, 90);
        inclusive.insert(b);
        const float f = random.Range(120.0f, 210.0f);
        ASSERT_GE(f, 120.0f);
        ASSERT_LT(f, 210.0f);
    }
    // From -3 to 3 there are 7 values, as 4 is excluded; 80 to 90 gives 11 with both ends. Since
    // the loop has checked the bounds, a full count proves that both ends were drawn.
    EXPECT_EQ(exclusive.size(), 7u);
    EXPECT_EQ(inclusive.size(), 11u);
}

TEST(RandomSource, EmptyRangesAnswerTheLowBound) {
    RandomSource random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A high bound below the low one is treated as empty too, so the answer is 5 and not 2.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.RangeInclusive(9, 9), 9);
    EXPECT_EQ(random.RangeInclusive(9, 1), 9);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}
