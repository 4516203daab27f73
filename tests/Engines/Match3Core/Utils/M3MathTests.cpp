#include "Engines/Match3Core/Utils/M3Math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace Norvellan::Match3Core;

namespace {

TEST(M3MathTest, TruncateFloatRoundsToFourPlacesHalvesToEven)
{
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

TEST(M3MathTest, RoundingHalvesGoToEven)
{
    EXPECT_EQ(M3Math::Round(2.5f), 2);
    EXPECT_EQ(M3Math::Round(3.5f), 4);
    EXPECT_EQ(M3Math::Round(-3.5f), -4);
    EXPECT_EQ(M3Math::Round(-2.5f), -2);
    EXPECT_EQ(M3Math::Round(2.49f), 2);
    EXPECT_EQ(M3Math::Round(-2.51f), -3);
    EXPECT_EQ(M3Math::Ceil(1.1f), 2);
    EXPECT_EQ(M3Math::Ceil(-1.9f), -1);
    EXPECT_EQ(M3Math::Floor(-1.1f), -2);
    EXPECT_EQ(M3Math::Pow(2, 10), 1024);
    EXPECT_EQ(M3Math::Pow(16, 0), 1);
    EXPECT_EQ(M3Math::Pow(-3, 3), -27);
}

TEST(M3MathTest, FunctionsAreRoundedToFourPlaces)
{
    EXPECT_EQ(M3Math::Sqrt(2.0f), 1.4142f);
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
    EXPECT_TRUE(M3Math::IsInRange(10, 0, 10));
    EXPECT_FALSE(M3Math::IsInRange(10.5f, 0.0f, 10.0f));
}

TEST(M3MathTest, ConversionsOutsideTheIntRangeAreDefined)
{
    EXPECT_EQ(M3Math::ToInt32(std::numeric_limits<double>::quiet_NaN()), INT_MIN);
    EXPECT_EQ(M3Math::ToInt32(3e10), INT_MIN);
    EXPECT_EQ(M3Math::ToInt32(-2.9), -2);
    EXPECT_EQ(M3Math::ToInt32(2147483647.9), 2147483647);
    EXPECT_EQ(M3Math::Round(std::numeric_limits<float>::infinity()), INT_MIN);
}

} // namespace
