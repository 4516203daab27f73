/*
 * Checks the four-bit code telling which cells meeting at a grid node belong to an area, over an
 * ordered set, a type offering just Contains, and a standard unordered set.
 */
#include "Engines/Match3Core/Utils/ViewsDotCoder.h"

#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace ViewsDotCoderTests {

namespace {

using namespace Norvellan::Match3Core;

TEST(ViewsDotCoderTest, CodesTheCellsAroundANode)
{
    // Seen from its four corner nodes the one cell lies lower right (8), lower left (4), upper
    // right (2) and upper left (1).
    const M3OrderedSet<GridCell> single{GridCell(3, 4)};
    EXPECT_EQ(ViewsDotCoder::GetDotCodeInArea(single, GridNode(3, 4)), 8); // its top-left corner
    EXPECT_EQ(ViewsDotCoder::GetDotCodeInArea(single, GridNode(3, 5)), 4);
    EXPECT_EQ(ViewsDotCoder::GetDotCodeInArea(single, GridNode(4, 4)), 2);
    EXPECT_EQ(ViewsDotCoder::GetDotCodeInArea(single, GridNode(4, 5)), 1);
    EXPECT_EQ(ViewsDotCoder::GetDotCodeInArea(single, GridNode(0, 0)), 0);

    // Any collection with a membership test; cells off the board count alike.
    struct Area {
        bool Contains(const GridCell& cell) const { return cell.row >= -1 && cell.row <= 0 && cell.col >= -1 && cell.col <= 0; }
    };
    EXPECT_EQ(ViewsDotCoder::GetDotCodeInArea(Area(), GridNode(0, 0)), 15);
    const std::unordered_set<GridCell> diagonal{GridCell(0, 0), GridCell(1, 1)};
    // Cell (1,1) gives 8 and cell (0,0) gives 1.
    EXPECT_EQ(ViewsDotCoder::GetDotCodeInArea(diagonal, GridNode(1, 1)), 9);
}

} // namespace

} // namespace ViewsDotCoderTests
