/*
 * Checks M3CountRelation, which pairs a current count with a total and derives the rest, the
 * ratios and completion from them. The current count may lie below zero or above the total;
 * NormalRatio clamps its answer to the range from 0 to 1. Sums and differences stop at the int
 * limits instead of overflowing, which the last three tests check with tables of edge values.
 */
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <gtest/gtest.h>

#include <limits>

namespace M3CountRelationTests {

namespace {

using namespace Norvellan::Match3Core;

TEST(M3CountRelationTest, LoadShiftsOnlyPartlyDoneRelationsToZero)
{
    struct Case {
        int total, current;
        bool shift;
        int expectedCurrent, expectedTotal;
    };
    // The shift applies only when the current count lies between zero and the total: 3 of 10
    // becomes 0 of 7, with the same 7 left. A finished relation keeps its counts, because turning
    // 10 of 10 into 0 of 0 would lose the progress made.
    const Case cases[] = {
        {10, 3, true, 0, 7}, {10, 3, false, 3, 10}, {10, 0, true, 0, 10}, {10, 10, true, 10, 10}, {10, 12, true, 12, 10},
    };
    for (const Case& c : cases) {
        const M3CountRelation relation(c.total, c.current, c.shift);
        EXPECT_EQ(relation.CurrentCount, c.expectedCurrent) << c.total << "/" << c.current;
        EXPECT_EQ(relation.TotalCount, c.expectedTotal) << c.total << "/" << c.current;
    }
}

TEST(M3CountRelationTest, RatiosAndCompletion)
{
    // A total of zero counts as complete and gives a ratio of 1, where a plain division would be
    // by zero.
    M3CountRelation zeroTotal(0, 5, false);
    EXPECT_TRUE(zeroTotal.IsComplete());
    EXPECT_EQ(zeroTotal.Ratio(), 1.0f);
    EXPECT_EQ(zeroTotal.NormalRatio(), 1.0f);

    M3CountRelation past(10, 12, false);
    EXPECT_TRUE(past.IsComplete());
    EXPECT_EQ(past.LeftCount(), -2);
    EXPECT_EQ(past.Ratio(), 1.2f);
    EXPECT_EQ(past.NormalRatio(), 1.0f);

    M3CountRelation below(10, -1, false);
    EXPECT_FALSE(below.IsComplete());
    EXPECT_EQ(below.NormalRatio(), 0.0f);

    M3CountRelation relation;
    EXPECT_EQ(relation.ToString(), "(0/0;1)");
    // The shift adds to the total, here 0 + 10.
    relation.ShiftTotalCount(10);
    relation.Increment(5);
    relation.Decrement(2);
    EXPECT_EQ(relation.ToString(), "(3/10;0.3)");
    EXPECT_EQ(relation.LeftCount(), 7);
    relation.SetComplete();
    EXPECT_TRUE(relation.IsComplete());
    relation.ResetCurrentCount(1);
    EXPECT_EQ(relation.CurrentCount, 1);

    M3CountRelationState state;
    relation.SaveState(state);
    M3CountRelation restored;
    restored.LoadState(state);
    EXPECT_EQ(restored.ToString(), "(1/10;0.1)");
}

TEST(M3CountRelationTest, ShiftedTotalStopsAtTheIntLimits)
{
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    struct Case {
        int total, delta, expectedTotal;
    };
    // MAX - 3 plus 5 would pass the limit by 2 and stays at MAX, while MAX - 5 plus 5 lands on it
    // exactly. A total may become negative, as 25 - 30 = -5 shows.
    const Case cases[] = {
        {MAX, 255, MAX}, {MAX - 3, 5, MAX}, {MAX - 5, 5, MAX}, {MIN, -1, MIN}, {MIN + 2, -127, MIN}, {25, -30, -5},
    };
    for (const Case& c : cases) {
        M3CountRelation relation(c.total, 0, false);
        relation.ShiftTotalCount(c.delta);
        EXPECT_EQ(relation.TotalCount, c.expectedTotal) << c.total << " + " << c.delta;
    }
}

TEST(M3CountRelationTest, CurrentCountStopsAtTheIntLimits)
{
    // A bush of a level far past the maximum starts its level-exact progress
    // near the int minimum, and every spread lowers it by one more.
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    struct Case {
        int current, delta, expectedAfterIncrement, expectedAfterDecrement;
    };
    // Decrementing by MIN cannot be done by adding its negation, which does not fit an int. So 0 -
    // MIN stops at MAX, -1 - MIN is exactly MAX, and MIN - MIN is 0.
    const Case cases[] = {
        {MIN, 1, MIN + 1, MIN}, {MIN + 1, 3, MIN + 4, MIN}, {MAX, 1, MAX, MAX - 1}, {MAX - 1, 5, MAX, MAX - 6},
        {0, MIN, MIN, MAX},     {-1, MIN, MIN, MAX},        {5, -7, -2, 12},        {MIN, MIN, MIN, 0},
    };
    for (const Case& c : cases) {
        M3CountRelation up(10, c.current, false);
        up.Increment(c.delta);
        EXPECT_EQ(up.CurrentCount, c.expectedAfterIncrement) << c.current << " + " << c.delta;
        // A second relation is used so that the decrement also starts from the case's count.
        M3CountRelation down(10, c.current, false);
        down.Decrement(c.delta);
        EXPECT_EQ(down.CurrentCount, c.expectedAfterDecrement) << c.current << " - " << c.delta;
    }
}

TEST(M3CountRelationTest, LeftCountStopsAtTheIntLimits)
{
    // A water goal's count falls below zero when the line moves back past its
    // start, whatever the total.
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    struct Case {
        int total, current, expectedLeft;
    };
    // MAX - 2 minus -3 would be MAX + 1 and is held at MAX, while MAX - 3 minus -3 reaches it
    // exactly. There is no stop at zero: 10 - 12 stays -2.
    const Case cases[] = {
        {MAX, 0, MAX}, {MAX, -1, MAX},    {MAX - 2, -3, MAX}, {MAX - 3, -3, MAX}, {0, MIN, MAX},
        {MIN, 1, MIN}, {MIN + 1, 1, MIN}, {-5, MAX, MIN},     {6, -1, 7},         {10, 12, -2},
    };
    for (const Case& c : cases) {
        const M3CountRelation relation(c.total, c.current, false);
        EXPECT_EQ(relation.LeftCount(), c.expectedLeft) << c.total << " - " << c.current;
    }
}

} // namespace

} // namespace M3CountRelationTests
