/*
 * Pins the arithmetic, directions, comparison, hashing and text form of grid points and of integer
 * and float grid vectors. The first component is the row, which grows downward, and the second is
 * the column, which grows to the right. Integer vectors widen to float ones implicitly, while the
 * way back is written as an explicit conversion that drops the fraction. Expected floats are
 * compared exactly, so a changed rounding shows up here.
 */
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Engines/Match3Core/Grid/GridVector.h"

#include <gtest/gtest.h>

#include <limits>

namespace GridPointVectorTests {

namespace {

using namespace Norvellan::Match3Core;

TEST(GridVectorTest, MagnitudesOrientAndMainDir)
{
    const GridVector v(-3, 4);
    EXPECT_EQ(v.ManhattanMagnitude(), 7);
    EXPECT_EQ(v.ChessboardMagnitude(), 4);
    EXPECT_EQ(v.EuclideanMagnitude(), 5.0f);
    EXPECT_EQ(v.Orient(), GridOrient::NONE);
    EXPECT_EQ(v.MaxProjectionVector(), GridVector(0, 4));
    // MainDir looks at the row first: -3 gives UP although the column's 4 is larger, so it can
    // disagree with MaxProjectionVector.
    EXPECT_EQ(v.MainDir(), GridDir::UP);

    EXPECT_EQ(GridVector(2, -2).MaxProjectionVector(), GridVector(0, -2)); // tie: the column wins
    EXPECT_EQ(GridVector(2, -2).MainDir(), GridDir::DOWN);
    EXPECT_EQ(GridVector(1, 5).MainDir(), GridDir::DOWN);
    EXPECT_EQ(GridVector(0, -3).Orient(), GridOrient::HOR);
    EXPECT_EQ(GridVector(0, -3).MainDir(), GridDir::LEFT);
    EXPECT_EQ(GridVector(0, 0).Orient(), GridOrient::NONE);
    EXPECT_EQ(GridVector(0, 0).MainDir(), GridDir::ZERO);
    // The exact comparison expects 1.4142, not the float nearest to the root of 2 (about
    // 1.4142136).
    EXPECT_EQ(GridVector(1, 1).EuclideanMagnitude(), 1.4142f);
}

TEST(GridVectorTest, Arithmetic)
{
    // Integer division truncates toward zero: -7 / 2 is -3, not -4.
    EXPECT_EQ(GridVector(7, -7) / 2, GridVector(3, -3));
    EXPECT_EQ(GridVector(7, -7) / 2.0f, GridVectorF(3.5f, -3.5f));
    EXPECT_EQ(GridVector(1, 2) * 3, GridVector(3, 6));
    EXPECT_EQ(2 * GridVector(1, 2), GridVector(2, 4));
    EXPECT_EQ(GridVector(1, 2) * 0.5f, GridVectorF(0.5f, 1.0f));
    EXPECT_EQ(-GridVector(1, -2), GridVector(-1, 2));
    EXPECT_EQ(GridVector(1, 2) + GridVector(3, 4) - GridVector(1, 1), GridVector(3, 5));
    EXPECT_THROW((void)(GridVector(1, 1) / 0), std::domain_error);
    const GridVectorF converted = GridVector(3, -4);
    EXPECT_EQ(converted, GridVectorF(3.0f, -4.0f));
    EXPECT_EQ(GridVector(GridVectorF(2.9f, -2.9f)), GridVector(2, -2));
}

TEST(GridVectorFTest, Operations)
{
    const GridVectorF v(-0.5f, 0.0f);
    // Half a row up still has a direction and an orientation, though its integer conversion below
    // is the zero vector.
    EXPECT_EQ(v.MainDir(), GridDir::UP);
    EXPECT_EQ(v.Orient(), GridOrient::VER);
    EXPECT_EQ(GridVector(v), GridVector(0, 0));
    EXPECT_EQ(GridVectorF(3.0f, 4.0f).EuclideanMagnitude(), 5.0f);
    EXPECT_EQ(GridVectorF(-1.5f, 2.0f).ManhattanMagnitude(), 3.5f);
    EXPECT_EQ(GridVectorF(-1.5f, 1.5f).MaxProjectionVector(), GridVectorF(0.0f, 1.5f));
    EXPECT_EQ(GridVectorF(1.0f, 2.0f) * 2.0f, GridVectorF(2.0f, 4.0f));
    EXPECT_EQ(GridVectorF(1.5f, 2.5f).ToString(), "(1.5;2.5)");
}

TEST(GridPointTest, DifferencesComparisonsAndHashes)
{
    EXPECT_EQ(GridPoint(2.5f, 3.5f) - GridPoint(1.0f, 1.0f), GridVectorF(1.5f, 2.5f));
    EXPECT_EQ(GridPoint(1.0f, 1.0f) + GridVectorF(0.5f, -1.0f), GridPoint(1.5f, 0.0f));
    // Rows decide first, and columns only break a tie: 9 against 2 in the same row gives 1.
    EXPECT_EQ(GridPoint::CompareByRowCol(GridPoint(1.0f, 9.0f), GridPoint(1.0f, 2.0f)), 1);
    EXPECT_EQ(GridPoint::CompareByRowCol(GridPoint(0.0f, 9.0f), GridPoint(1.0f, 2.0f)), -1);
    EXPECT_EQ(GridPoint::CompareByRowCol(GridPoint(1.0f, 2.0f), GridPoint(1.0f, 2.0f)), 0);

    EXPECT_EQ(GridPoint(0.0f, 1.0f), GridPoint(-0.0f, 1.0f));
    // The two zeros differ in their sign bit but compare equal, so they must hash alike.
    EXPECT_EQ(GridPoint(0.0f, 1.0f).GetHashCode(), GridPoint(-0.0f, 1.0f).GetHashCode());
    // 0x3F800000 is the bit pattern of 1.0f. The shift is done unsigned because the result,
    // 0xFE000000, does not fit a positive int32.
    EXPECT_EQ(GridPoint(0.0f, 1.0f).GetHashCode(), static_cast<std::int32_t>(0x3F800000u << 2));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(GridPoint(nan, 0.0f) == GridPoint(nan, 0.0f));
    // NaN points are unequal even to themselves, yet their hash is fixed.
    EXPECT_EQ(GridPoint(nan, 0.0f).GetHashCode(), 0x7F800000);
    EXPECT_EQ(GridPoint(-0.0f, -0.0f).GetHashCode(), 0);

    EXPECT_EQ(GridPoint(4.0f, 6.5f).ToString(), "(4;6.5)");
    EXPECT_EQ(GridPoint(0.1f, -1e-5f).ToString(), "(0.1;-1E-05)");
}

} // namespace

} // namespace GridPointVectorTests
