/*
 * Pins how a grid rectangle, given as first row, first column, row count and column count,
 * measures, indexes and enumerates its cells, nodes and edges. Enumeration order is part of the
 * contract: index lookups and the lists are compared element by element. Membership predicates are
 * checked against the enumerations, so the two must change together. The last tests cover
 * intersection, including borders that an int cannot hold, and the hash formula.
 */
#include "Engines/Match3Core/Grid/GridRect.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace GridRectTests {

namespace {

using namespace Norvellan::Match3Core;

// Copies a sequence with a plain range loop, so the tests need no more of it than begin, end and a
// value_type.
template <class TSequence>
auto ToVector(const TSequence& sequence)
{
    std::vector<typename TSequence::value_type> values;
    for (const auto& value : sequence)
        values.push_back(value);
    return values;
}

// Shorthands for edges named by row and column: the flag is false for a horizontal edge and true
// for a vertical one.
GridEdge H(int row, int col) { return GridEdge(row, col, false); }
GridEdge V(int row, int col) { return GridEdge(row, col, true); }

TEST(GridRectTest, MeasuresAndIndexes)
{
    const GridRect board(0, 0, 9, 11);
    EXPECT_EQ(board.CellCount(), 99);
    // Cells are numbered row by row: 11 / 11 gives row 1 and 11 % 11 gives column 0. Backwards,
    // cell (8,10) is 8 * 11 + 10 = 98.
    EXPECT_EQ(board.GetCellByIndex(11), GridCell(1, 0));
    EXPECT_EQ(board.IndexOfCell(GridCell(8, 10)), 98);
    EXPECT_EQ(board.LastCell(), GridCell(8, 10));
    EXPECT_EQ(board.CenterCell(), GridCell(4, 5));
    EXPECT_EQ(board.CenterPoint(), GridPoint(4.5f, 5.5f));
    // Each coordinate is clamped on its own: row -4 becomes 0 and column 20 becomes 10.
    EXPECT_EQ(board.GetNearestInnerCell(GridCell(-4, 20)), GridCell(0, 10));
    // Nodes are the corners of cells, so they reach one row and one column further than the cells
    // do.
    EXPECT_TRUE(board.HasNode(GridNode(9, 11)));
    EXPECT_FALSE(board.HasCell(GridCell(9, 11)));
    EXPECT_EQ(board.GetOppositeCornerCell(GridCell(4, 4)), GridCell(0, 0));
    EXPECT_EQ(board.GetOppositeCornerCell(GridCell(0, 10)), GridCell(8, 0));
    EXPECT_EQ(board.ToString(), "(0,0;9x11)");
    EXPECT_EQ(board.GetCellByIndex(-1), GridCell(0, -1)); // not range-tested
    // The index is divided by the column count, so a rectangle without columns throws instead of
    // dividing by zero.
    EXPECT_THROW((void)GridRect(0, 0, 3, 0).GetCellByIndex(1), std::domain_error);

    EXPECT_EQ(GridRect::FromBorders(2, 3, 5, 7), GridRect(2, 3, 3, 4));
    // Two cells are both included, so rows 2 to 5 make 4 rows. Two nodes only mark borders, so the
    // same numbers on the next line make 3.
    EXPECT_EQ(GridRect(GridCell(5, 1), GridCell(2, 4)), GridRect(2, 1, 4, 4));
    EXPECT_EQ(GridRect(GridNode(5, 1), GridNode(2, 4)), GridRect(2, 1, 3, 3));
    // The vertical edge runs from node (2,2) to node (3,2). Together with node (0,5) that spans
    // rows 0 to 3 and columns 2 to 5.
    EXPECT_EQ(GridRect(GridEdge(2, 2, true), GridNode(0, 5)), GridRect(0, 2, 3, 3));
    EXPECT_EQ(GridRect(GridNode(4, 6)), GridRect(4, 6, 0, 0));
    EXPECT_EQ(GridRect(GridCell(4, 6)), GridRect(4, 6, 1, 1));
    EXPECT_EQ(GridRect(H(1, 2)), GridRect(1, 2, 0, 1));
    EXPECT_EQ(GridRect(V(1, 2)), GridRect(1, 2, 1, 0));
    EXPECT_EQ(GridRect(1, 1, 2, 2) + GridVector(1, -1), GridRect(2, 0, 2, 2));
    // Subtracting rectangles compares their first corners and ignores their sizes.
    EXPECT_EQ(GridRect(3, 4, 1, 1) - GridRect(1, 1, 5, 5), GridVector(2, 3));
}

TEST(GridRectTest, EdgeEnumerationsOfATwoByThreeRect)
{
    const GridRect rect(0, 0, 2, 3);
    const std::vector<GridEdge> edges = ToVector(rect.Edges());
    // Horizontal edges number (2 + 1) * 3 = 9 and vertical ones 2 * (3 + 1) = 8.
    ASSERT_EQ(edges.size(), 17u);
    // Horizontal edges come first, row by row. The vertical ones follow column by column, so their
    // row changes fastest.
    EXPECT_EQ(edges, (std::vector<GridEdge>{H(0, 0), H(0, 1), H(0, 2), H(1, 0), H(1, 1), H(1, 2), H(2, 0), H(2, 1), H(2, 2),
                                            V(0, 0), V(1, 0), V(0, 1), V(1, 1), V(0, 2), V(1, 2), V(0, 3), V(1, 3)}));
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(rect.GetEdgeByIndex(i), edges[i]) << i;
        EXPECT_EQ(rect.IndexOfEdge(edges[i]), i) << i;
        EXPECT_TRUE(rect.HasEdge(edges[i])) << i;
    }
    EXPECT_EQ(rect.GetEdgeByIndex(9), V(0, 0));
    // Past the 9 horizontal edges each column holds 2 vertical ones, so 11 - 9 = 2 is the first of
    // column 1.
    EXPECT_EQ(rect.GetEdgeByIndex(11), V(0, 1));

    EXPECT_EQ(ToVector(rect.InnerEdges()), (std::vector<GridEdge>{H(1, 0), H(1, 1), H(1, 2), V(0, 1), V(1, 1), V(0, 2), V(1, 2)}));
    for (const GridEdge& edge : rect.InnerEdges())
        EXPECT_TRUE(rect.HasInnerEdge(edge)) << edge;

    const std::vector<GridEdge> bound = ToVector(rect.BoundEdges());
    // Bound edges come in opposite pairs: top and bottom for each column, then left and right for
    // each row.
    EXPECT_EQ(bound, (std::vector<GridEdge>{H(0, 0), H(2, 0), H(0, 1), H(2, 1), H(0, 2), H(2, 2), V(0, 0), V(0, 3), V(1, 0), V(1, 3)}));
    for (const GridEdge& edge : bound) {
        EXPECT_TRUE(rect.HasBoundEdge(edge)) << edge;
        EXPECT_FALSE(rect.HasInnerEdge(edge)) << edge;
    }
    // Column 3 exists for vertical edges only, and row 2 for horizontal ones only.
    EXPECT_FALSE(rect.HasEdge(H(0, 3)));
    EXPECT_FALSE(rect.HasEdge(V(2, 0)));
}

TEST(GridRectTest, CellAndNodeEnumerations)
{
    const GridRect rect(1, 2, 2, 3);
    EXPECT_EQ(ToVector(rect.Cells()), (std::vector<GridCell>{{1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 4}}));
    // RowCells and ColCells count from the rectangle's own corner: row 1 of a rectangle that
    // starts at row 1 is grid row 2.
    EXPECT_EQ(ToVector(rect.RowCells(1)), (std::vector<GridCell>{{2, 2}, {2, 3}, {2, 4}}));
    EXPECT_EQ(ToVector(rect.ColCells(2)), (std::vector<GridCell>{{1, 4}, {2, 4}}));
    const std::vector<GridNode> nodes = ToVector(rect.Nodes());
    ASSERT_EQ(nodes.size(), 12u);
    EXPECT_EQ(nodes.front(), GridNode(1, 2));
    EXPECT_EQ(nodes[4], GridNode(2, 2));
    EXPECT_EQ(nodes.back(), GridNode(3, 5));

    // A sequence walks again from the start, and an iterator outlives it.
    const auto cells = rect.Cells();
    EXPECT_EQ(ToVector(cells), ToVector(cells));
    auto it = GridRect(0, 0, 1, 2).Cells().begin();
    ++it;
    EXPECT_EQ(*it, GridCell(0, 1));

    EXPECT_TRUE(GridRect(0, 0, 0, 4).Cells().empty());
    // A rectangle without cells still has the one node at its corner.
    EXPECT_EQ(GridRect(0, 0, 0, 0).Nodes().size(), 1);
}

TEST(GridRectTest, CornerAndBoundCells)
{
    EXPECT_EQ(ToVector(GridRect(0, 0, 1, 1).CornerCells()), (std::vector<GridCell>{{0, 0}}));
    // In a single row or column the corners coincide in pairs, and each cell is listed once.
    EXPECT_EQ(ToVector(GridRect(0, 0, 1, 3).CornerCells()), (std::vector<GridCell>{{0, 0}, {0, 2}}));
    EXPECT_EQ(ToVector(GridRect(0, 0, 3, 1).CornerCells()), (std::vector<GridCell>{{0, 0}, {2, 0}}));
    EXPECT_EQ(ToVector(GridRect(0, 0, 3, 4).CornerCells()), (std::vector<GridCell>{{0, 0}, {0, 3}, {2, 3}, {2, 0}}));
    EXPECT_TRUE(GridRect(0, 0, 0, 3).CornerCells().empty());
    EXPECT_TRUE(GridRect(0, 0, 3, 4).HasCornerCell(GridCell(2, 3)));
    EXPECT_FALSE(GridRect(0, 0, 3, 4).HasCornerCell(GridCell(1, 3)));

    // The top row comes first, then the bottom row, then the left and right cells of the rows
    // between. The single-column case below keeps this order: rows 0, 3, 1, 2.
    EXPECT_EQ(ToVector(GridRect(0, 0, 3, 3).BoundCells()),
              (std::vector<GridCell>{{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 2}}));
    EXPECT_EQ(ToVector(GridRect(0, 0, 1, 3).BoundCells()), (std::vector<GridCell>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(ToVector(GridRect(0, 0, 4, 1).BoundCells()), (std::vector<GridCell>{{0, 0}, {3, 0}, {1, 0}, {2, 0}}));
    EXPECT_TRUE(GridRect(0, 0, 3, 0).BoundCells().empty());
    const GridRect rect(0, 0, 4, 5);
    int boundCount = 0;
    for (const GridCell& cell : rect.Cells())
        boundCount += rect.HasBoundCell(cell) ? 1 : 0;
    // Both sides should give 14: 20 cells less the 2 * 3 inner ones.
    EXPECT_EQ(boundCount, rect.BoundCells().size());
    EXPECT_FALSE(GridRect(0, 0, 0, 5).HasBoundCell(GridCell(0, 0)));
}

TEST(GridRectTest, IntersectionOnlyForStrictOverlap)
{
    const GridRect a(0, 0, 2, 2);
    EXPECT_FALSE(a.Intersects(GridRect(0, 2, 2, 2)));
    // Rectangles that only touch still give an intersection, here with no columns. With a gap of
    // one column there is none, as the next line shows.
    EXPECT_EQ(a.GetIntersection(GridRect(0, 2, 2, 2)), GridRect(0, 2, 2, 0));
    EXPECT_FALSE(a.GetIntersection(GridRect(0, 3, 2, 2)).has_value());
    EXPECT_TRUE(a.Intersects(GridRect(1, 1, 5, 5)));
    EXPECT_EQ(a.GetIntersection(GridRect(1, 1, 5, 5)), GridRect(1, 1, 1, 1));
}

// A level file may place a rectangle anywhere an int reaches.
TEST(GridRectTest, IntersectionNearTheIntLimits)
{
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    const GridRect board(0, 0, 9, 9);
    // First row plus row count can pass the int range: MAX - 8 + 9 is MAX + 1. A sum that wrapped
    // to a negative border would give a wrong answer. The last case ends at MIN + MAX = -1, just
    // before the board.
    const struct {
        GridRect rect;
        std::optional<GridRect> expected;
    } cases[] = {
        {GridRect(MAX, 0, 9, 11), std::nullopt},
        {GridRect(0, MAX, 9, 11), std::nullopt},
        {GridRect(MAX - 8, MAX - 10, 9, 11), std::nullopt},
        {GridRect(MIN, 0, 9, 11), std::nullopt},
        {GridRect(0, 0, MAX, MAX), board},
        {GridRect(MIN, MIN, MAX, MAX), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rect.ToString());
        // Asked from both sides, because either rectangle may be the one whose far border
        // overflows.
        EXPECT_EQ(c.rect.GetIntersection(board), c.expected);
        EXPECT_EQ(board.GetIntersection(c.rect), c.expected);
    }
}

TEST(GridRectTest, Hash)
{
    // Each field is shifted 6 bits further than the one before and mixed in by xor.
    EXPECT_EQ(GridRect(1, 2, 3, 4).GetHashCode(), 1 ^ (2 << 6) ^ (3 << 12) ^ (4 << 18));
    EXPECT_EQ(GridRect::ZERO.GetHashCode(), 0);
}

} // namespace

} // namespace GridRectTests
