/*
 * Pins the exact results of the engine's math helpers, so that the same input gives the same
 * number wherever the game runs. Exact halves go to the even neighbour, and the float functions
 * are rounded to four decimal places. Because of that rounding the tests can compare floats with
 * plain equality. The int helpers are checked at the edges of the int range, where a plain C++
 * cast or sum would be undefined.
 */
#include "Engines/Match3Core/Utils/M3Math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace M3MathTests {

namespace {

using namespace Norvellan::Match3Core;

TEST(M3MathTest, TruncateFloatRoundsToFourPlacesHalvesToEven)
{
    // 1.23456 becomes 1.2346 and the half 0.00025 goes down to the even 0.0002. 0.00015 has no
    // exact double and lands on 0.0001, not on the even 0.0002.
    struct Case {
        double input;
        float expected;
    };
    const Case cases[] = {
        {1.23456, 1.2346f}, {-1.23454, -1.2345f}, {0.00005, 0.0f}, {0.00015, 0.0001f}, {0.00025, 0.0002f},
        {-0.00005, 0.0f},   {2.0, 2.0f},          {1e-9, 0.0f},    {123.45678, 123.4568f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M3Math::TruncateFloat(c.input), c.expected) << c.input;
}

TEST(M3MathTest, RoundHalfToEvenTakesTheEvenNeighbourOfExactHalvesAtAnyMagnitude)
{
    // Doubles from 2^52 upwards have no fraction, and just below it they are 0.5 apart. So 2^52 -
    // 0.5 is the largest double that is an exact half, and its even neighbour is 2^52 itself.
    constexpr double TWO_POW_52 = 4503599627370496.0;
    struct Case {
        double input;
        double expected;
    };
    // 0.49999999999999994 is the largest double below a half. Adding 0.5 to it gives exactly 1.0,
    // so a floor(x + 0.5) would answer 1 where 0 is expected.
    const Case cases[] = {
        {0.5, 0.0},
        {1.5, 2.0},
        {2.5, 2.0},
        {-1.5, -2.0},
        {-2.5, -2.0},
        {0.49999999999999994, 0.0},
        {2.5000000000000004, 3.0},
        {-2.4999999999999996, -2.0},
        {7.0, 7.0},
        {1e15 + 0.5, 1e15},
        {TWO_POW_52 - 0.5, TWO_POW_52},
        {TWO_POW_52 - 1.5, TWO_POW_52 - 2.0},
        {-(TWO_POW_52 - 1.5), -(TWO_POW_52 - 2.0)},
        {TWO_POW_52 + 1.0, TWO_POW_52 + 1.0},
        {1e300, 1e300},
        {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M3Math::RoundHalfToEven(c.input), c.expected) << c.input;
    // NaN is unequal even to itself, so it can't go in the table above.
    EXPECT_TRUE(std::isnan(M3Math::RoundHalfToEven(std::numeric_limits<double>::quiet_NaN())));

    // Zero keeps a sign only when reached from below zero by less than a half.
    struct ZeroCase {
        double input;
        bool negative;
    };
    const ZeroCase zeros[] = {{-0.25, true}, {-0.5, false}, {-0.0, false}, {0.0, false}, {0.5, false}, {1e-300, false}};
    for (const ZeroCase& z : zeros) {
        const double rounded = M3Math::RoundHalfToEven(z.input);
        // -0.0 == 0.0 holds, so this line can't see the sign; signbit checks it separately.
        EXPECT_EQ(rounded, 0.0) << z.input;
        EXPECT_EQ(std::signbit(rounded), z.negative) << z.input;
    }
}

TEST(M3MathTest, RoundingHalvesGoToEven)
{
    EXPECT_EQ(M3Math::Round(2.5f), 2);
    EXPECT_EQ(M3Math::Round(3.5f), 4);
    EXPECT_EQ(M3Math::Round(-3.5f), -4);
    EXPECT_EQ(M3Math::Round(-2.5f), -2);
    EXPECT_EQ(M3Math::Round(2.49f), 2);
    EXPECT_EQ(M3Math::Round(-2.51f), -3);
    EXPECT_EQ(M3Math::Ceil(1.1f), 2);
    // Ceil goes towards positive infinity, not away from zero, so -1.9 gives -1.
    EXPECT_EQ(M3Math::Ceil(-1.9f), -1);
    EXPECT_EQ(M3Math::Floor(-1.1f), -2);
    EXPECT_EQ(M3Math::Pow(2, 10), 1024);
    EXPECT_EQ(M3Math::Pow(16, 0), 1);
    EXPECT_EQ(M3Math::Pow(-3, 3), -27);
}

TEST(M3MathTest, FunctionsAreRoundedToFourPlaces)
{
    EXPECT_EQ(M3Math::Sqrt(2.0f), 1.4142f);
    // The constant equals the rounded result, not the full-precision root, so code may mix the two
    // freely.
    EXPECT_EQ(M3Math::SQRT_2, M3Math::Sqrt(2.0f));
    EXPECT_EQ(M3Math::PI, 3.1416f);
    EXPECT_EQ(M3Math::Sin(1.0f), 0.8415f);
    EXPECT_EQ(M3Math::Cos(1.0f), 0.5403f);
    EXPECT_EQ(M3Math::Tan(1.0f), 1.5574f);
    EXPECT_EQ(M3Math::Asin(0.5f), 0.5236f);
    EXPECT_EQ(M3Math::Acos(0.5f), 1.0472f);
    EXPECT_EQ(M3Math::Atan(1.0f), 0.7854f);
    EXPECT_EQ(M3Math::Atan2(1.0f, -1.0f), 2.3562f);
    EXPECT_EQ(M3Math::Dist(3.0f, 4.0f), 5.0f);
    EXPECT_EQ(M3Math::Dist(1.0f, 1.0f), 1.4142f);
}

TEST(M3MathTest, ComparisonsClampsAndRanges)
{
    EXPECT_EQ(M3Math::Abs(-3), 3);
    EXPECT_EQ(M3Math::Abs(-2.5f), 2.5f);
    EXPECT_EQ(M3Math::Max(2, 7), 7);
    EXPECT_EQ(M3Math::Min(2.0f, -7.0f), -7.0f);
    EXPECT_EQ(M3Math::Clamp(12, 0, 10), 10);
    EXPECT_EQ(M3Math::Clamp(-1.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(M3Math::Clamp(5, 0, 10), 5);
    // The upper bound belongs to the range.
    EXPECT_TRUE(M3Math::IsInRange(10, 0, 10));
    EXPECT_FALSE(M3Math::IsInRange(10.5f, 0.0f, 10.0f));
}

TEST(M3MathTest, ConversionsOutsideTheIntRangeAreDefined)
{
    EXPECT_EQ(M3Math::ToInt32(std::numeric_limits<double>::quiet_NaN()), INT_MIN);
    EXPECT_EQ(M3Math::ToInt32(3e10), INT_MIN);
    EXPECT_EQ(M3Math::ToInt32(-2.9), -2);
    // The fraction is cut before the range matters: 2147483647.9 is above INT_MAX, yet truncates
    // to it and is a valid result.
    EXPECT_EQ(M3Math::ToInt32(2147483647.9), 2147483647);
    EXPECT_EQ(M3Math::Round(std::numeric_limits<float>::infinity()), INT_MIN);
}

TEST(M3MathTest, AnIntSumIsNoneOutsideTheIntRange)
{
    // Only the final sum has to fit. INT_MAX + 1 - 1 leaves the int range on the way and still
    // gives INT_MAX, while INT_MAX + 1 alone gives none. An empty list sums to 0.
    const struct {
        std::vector<int> terms;
        std::optional<int> sum;
    } cases[] = {
        {{}, 0},
        {{INT_MAX, 1, -1}, INT_MAX},
        {{INT_MIN, -1, 1}, INT_MIN},
        {{INT_MAX, 1}, std::nullopt},
        {{INT_MIN, -1}, std::nullopt},
        {{INT_MAX, INT_MAX, INT_MIN, INT_MIN}, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.terms));
        EXPECT_EQ(M3Math::IntSum(c.terms, [](int term) { return term; }), c.sum);
    }
}

} // namespace

} // namespace M3MathTests
