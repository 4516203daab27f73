#include "Engines/Match3Core/Grid/GridCell.h"

#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace GridCellTests {

namespace {

using namespace Norvellan::Match3Core;

TEST(GridCellTest, NeighboursAndAdjacency)
{
    EXPECT_EQ(GridCell(0, 0).UpCell(), GridCell(-1, 0));
    EXPECT_EQ(GridCell(0, 0).UpLeftCell(), GridCell(-1, -1));
    const GridCell cell(2, 3);
    EXPECT_EQ(cell.GetAdjCell(GridDir::ZERO), cell);
    EXPECT_EQ(cell.GetAdjCell(GridDir::DOWN_RIGHT), GridCell(3, 4));
    EXPECT_EQ(cell.EnumerateAdjCells(), (std::array<GridCell, 4>{GridCell(1, 3), GridCell(2, 2), GridCell(2, 4), GridCell(3, 3)}));
    EXPECT_EQ(cell.EnumerateAroundCells(), (std::array<GridCell, 8>{GridCell(1, 2), GridCell(1, 3), GridCell(1, 4), GridCell(2, 2),
                                                                    GridCell(2, 4), GridCell(3, 2), GridCell(3, 3), GridCell(3, 4)}));
    for (const GridCell& other : {GridCell(1, 3), GridCell(2, 2), GridCell(2, 4), GridCell(3, 3)})
        EXPECT_TRUE(cell.IsAdjTo(other)) << other;
    for (const GridCell& other : {GridCell(2, 3), GridCell(3, 4), GridCell(2, 5), GridCell(0, 3)})
        EXPECT_FALSE(cell.IsAdjTo(other)) << other;
    EXPECT_TRUE(GridCell(1, 1).IsEven());
    EXPECT_FALSE(GridCell(-1, 0).IsEven());
    EXPECT_EQ(cell.CenterPoint(), GridPoint(2.5f, 3.5f));
}

TEST(GridCellTest, CornersSidesAndTheirFailures)
{
    const GridCell cell(2, 3);
    EXPECT_EQ(cell.EnumerateNodes(), (std::array<GridNode, 4>{GridNode(2, 3), GridNode(2, 4), GridNode(3, 3), GridNode(3, 4)}));
    EXPECT_EQ(cell.GetNode(GridDir::DOWN_LEFT), GridNode(3, 3));
    EXPECT_TRUE(cell.HasNode(GridNode(3, 4)));
    EXPECT_FALSE(cell.HasNode(GridNode(1, 3)));
    EXPECT_EQ(cell.EnumerateEdges(),
              (std::array<GridEdge, 4>{GridEdge(2, 3, false), GridEdge(2, 3, true), GridEdge(2, 4, true), GridEdge(3, 3, false)}));
    EXPECT_EQ(cell.GetEdge(GridDir::DOWN), GridEdge(3, 3, false));
    EXPECT_EQ(cell.GetEdge(GridDir::RIGHT), GridEdge(2, 4, true));

    try {
        (void)cell.GetEdge(GridDir::UP_LEFT);
        FAIL();
    } catch (const M3Exception& fault) {
        EXPECT_STREQ(fault.what(), "M3 Error! [(2,3)] invalid dir");
        EXPECT_EQ(fault.Code(), 0);
        EXPECT_TRUE(fault.Details().empty());
    }
    try {
        (void)cell.GetNode(GridDir::UP);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "invalid dir");
    }
    EXPECT_THROW((void)GridNode(1, 1).GetAdjCell(GridDir::ZERO), std::logic_error);
}

TEST(GridCellTest, OrdersAndAlignment)
{
    EXPECT_EQ(GridCell::CompareByRowCol(GridCell(1, 5), GridCell(2, 0)), -1);
    EXPECT_EQ(GridCell::CompareByRowCol(GridCell(2, 7), GridCell(2, 3)), 4);
    EXPECT_GT(GridCell::CompareInDir(GridCell(5, 0), GridCell(2, 9), GridDir::DOWN), 0);
    EXPECT_LT(GridCell::CompareInDir(GridCell(5, 0), GridCell(2, 9), GridDir::RIGHT), 0);
    const GridCell cell(2, 5);
    EXPECT_EQ(cell.GetAlignedCell(GridCell(7, 1), GridOrient::HOR), GridCell(2, 1));
    EXPECT_EQ(cell.GetAlignedCell(GridCell(7, 1), GridOrient::VER), GridCell(7, 5));
    EXPECT_EQ(cell.GetAlignedCell(GridCell(7, 1), GridOrient::NONE), GridCell(2, 5));
    EXPECT_EQ(GridCell(5, 5) - GridCell(2, 7), GridVector(3, -2));
    EXPECT_EQ(GridCell(2, 7) + GridVector(3, -2), GridCell(5, 5));
}

TEST(GridNodeTest, EdgesCellsAndConversions)
{
    const GridNode node(4, 6);
    EXPECT_EQ(node.LeftEdge(), GridEdge(4, 5, false));
    EXPECT_EQ(node.RightEdge(), GridEdge(4, 6, false));
    EXPECT_EQ(node.UpEdge(), GridEdge(3, 6, true));
    EXPECT_EQ(node.DownEdge(), GridEdge(4, 6, true));
    EXPECT_EQ(node.GetAdjCell(GridDir::UP_RIGHT), GridCell(3, 6));
    EXPECT_EQ(node.GetAdjCell(GridDir::DOWN_LEFT), GridCell(4, 5));
    EXPECT_EQ(node.GetNextNode(GridDir::UP_LEFT), GridNode(3, 5));
    EXPECT_TRUE(node.IsNextTo(GridNode(4, 7)));
    EXPECT_FALSE(node.IsNextTo(GridNode(5, 7)));
    const GridPoint point = node;
    EXPECT_EQ(point, GridPoint(4.0f, 6.0f));
    EXPECT_EQ(node + GridVectorF(0.5f, -0.25f), GridPoint(4.5f, 5.75f));
    EXPECT_EQ(GridNode(GridPoint(-0.5f, 1.7f)), GridNode(0, 1));
    EXPECT_EQ(GridNode(GridPoint(2.7f, -0.5f)), GridNode(2, 0));
}

TEST(GridEdgeTest, BuiltFromEitherOrderOfCellsOrNodes)
{
    EXPECT_EQ(GridEdge(GridCell(2, 3), GridCell(2, 4)), GridEdge(2, 4, true));
    EXPECT_EQ(GridEdge(GridCell(2, 4), GridCell(2, 3)), GridEdge(2, 4, true));
    EXPECT_EQ(GridEdge(GridCell(2, 3), GridCell(3, 3)), GridEdge(3, 3, false));
    EXPECT_EQ(GridEdge(GridCell(3, 3), GridCell(2, 3)), GridEdge(3, 3, false));
    EXPECT_EQ(GridEdge(GridNode(2, 3), GridNode(2, 4)), GridEdge(2, 3, false));
    EXPECT_EQ(GridEdge(GridNode(3, 3), GridNode(2, 3)), GridEdge(2, 3, true));
    EXPECT_EQ(GridEdge(GridNode(1, 1), true), GridEdge(1, 1, true));

    const GridEdge horizontal(3, 3, false);
    EXPECT_EQ(horizontal.AdjCell1(), GridCell(2, 3));
    EXPECT_EQ(horizontal.AdjCell2(), GridCell(3, 3));
    EXPECT_EQ(horizontal.Node1(), GridNode(3, 3));
    EXPECT_EQ(horizontal.Node2(), GridNode(3, 4));
    EXPECT_EQ(horizontal.CenterPoint(), GridPoint(3.0f, 3.5f));
    EXPECT_EQ(horizontal.Orient(), GridOrient::HOR);
    EXPECT_EQ(horizontal.ToString(), "(3,3;hor)");
    const GridEdge vertical(3, 4, true);
    EXPECT_EQ(vertical.AdjCell1(), GridCell(3, 3));
    EXPECT_EQ(vertical.Node2(), GridNode(4, 4));
    EXPECT_EQ(vertical.CenterPoint(), GridPoint(3.5f, 4.0f));
    EXPECT_EQ(vertical.ToString(), "(3,4;ver)");
    EXPECT_EQ(vertical.GetNextEdge(GridDir::UP), GridEdge(2, 4, true));
    EXPECT_EQ(vertical - horizontal, GridVector(0, 1));
}

TEST(GridValuesTest, HashesAndTextForms)
{
    EXPECT_EQ(GridCell(1, 0).GetHashCode(), 1);
    EXPECT_EQ(GridCell(0, 1).GetHashCode(), 64);
    EXPECT_EQ(GridCell(-1, 2).GetHashCode(), -1 ^ 128);
    EXPECT_EQ(GridNode(3, 2).GetHashCode(), 3 ^ 128);
    EXPECT_EQ(GridEdge(0, 0, true).GetHashCode(), 1);
    EXPECT_EQ(GridEdge(0, 1, false).GetHashCode(), 128);
    EXPECT_EQ(GridEdge(2, 1, true).GetHashCode(), 5 ^ 128);
    // Shifts wrap in 32 bits.
    EXPECT_EQ(GridCell(0, 0x2000000).GetHashCode(), static_cast<std::int32_t>(0x80000000u));
    EXPECT_EQ(GridCell(0, 0x4000000).GetHashCode(), 0);
    EXPECT_EQ(std::hash<GridCell>()(GridCell(1, 0)), 1u);

    EXPECT_EQ(GridCell(2, 5).ToString(), "(2,5)");
    EXPECT_EQ(GridNode(-1, 0).ToString(), "(-1,0)");
}

} // namespace

} // namespace GridCellTests
