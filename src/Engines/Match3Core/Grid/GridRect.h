#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridSequence.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace Norvellan::Match3Core {

// An axis-aligned block of cells: (row, col) is the top-left cell and node;
// the bottom and right borders are exclusive. A rectangle with a zero count
// holds no cell but still has nodes and a position. Its enumerations fix the
// orders in which board creation and every rule that scans an area walk the
// board, so they decide which of two equal candidates is met first.
struct GridRect {
    int row = 0;
    int col = 0;
    int rowCount = 0;
    int colCount = 0;

    static const GridRect ZERO;

    constexpr GridRect() = default;
    constexpr GridRect(int topRow, int leftCol, int rowCount, int colCount)
        : row(topRow), col(leftCol), rowCount(rowCount), colCount(colCount)
    {
    }
    constexpr GridRect(const GridNode& topLeftNode, int rowCount, int colCount)
        : GridRect(topLeftNode.row, topLeftNode.col, rowCount, colCount)
    {
    }
    constexpr GridRect(const GridCell& topLeftCell, int rowCount, int colCount)
        : GridRect(topLeftCell.row, topLeftCell.col, rowCount, colCount)
    {
    }
    // The rectangle with these opposite corner nodes.
    constexpr GridRect(const GridNode& node1, const GridNode& node2)
        : GridRect(M3Math::Min(node1.row, node2.row), M3Math::Min(node1.col, node2.col),
                   M3Math::Abs(node1.row - node2.row), M3Math::Abs(node1.col - node2.col))
    {
    }
    // The smallest rectangle holding both cells.
    constexpr GridRect(const GridCell& cell1, const GridCell& cell2)
        : GridRect(M3Math::Min(cell1.row, cell2.row), M3Math::Min(cell1.col, cell2.col),
                   M3Math::Abs(cell1.row - cell2.row) + 1, M3Math::Abs(cell1.col - cell2.col) + 1)
    {
    }
    // The smallest node rectangle holding both nodes of the edge and the node.
    constexpr GridRect(const GridEdge& edge, const GridNode& node)
    {
        row = M3Math::Min(node.row, edge.row);
        col = M3Math::Min(node.col, edge.col);
        rowCount = M3Math::Max(edge.row + (edge.isVertical ? 1 : 0), node.row) - row;
        colCount = M3Math::Max(edge.col + (edge.isVertical ? 0 : 1), node.col) - col;
    }
    // One cell.
    constexpr GridRect(const GridCell& cell) : GridRect(cell.row, cell.col, 1, 1) {}
    // No cell, at the node.
    constexpr GridRect(const GridNode& node) : GridRect(node.row, node.col, 0, 0) {}
    // The node span of the edge.
    constexpr GridRect(const GridEdge& edge) : GridRect(edge.row, edge.col, edge.isVertical ? 1 : 0, edge.isVertical ? 0 : 1) {}

    // The bottom and right borders are exclusive.
    static constexpr GridRect FromBorders(int topRow, int leftCol, int bottomRow, int rightCol)
    {
        return {topRow, leftCol, bottomRow - topRow, rightCol - leftCol};
    }

    constexpr int CellCount() const { return rowCount * colCount; }
    constexpr GridPoint CenterPoint() const
    {
        return {static_cast<float>(row) + static_cast<float>(rowCount) * 0.5f, static_cast<float>(col) + static_cast<float>(colCount) * 0.5f};
    }
    constexpr int TopRow() const { return row; }
    constexpr int BottomRow() const { return row + rowCount; }
    constexpr int LeftCol() const { return col; }
    constexpr int RightCol() const { return col + colCount; }

    constexpr GridNode TopLeftNode() const { return {row, col}; }
    constexpr GridNode TopRightNode() const { return {row, col + colCount}; }
    constexpr GridNode BottomLeftNode() const { return {row + rowCount, col}; }
    constexpr GridNode BottomRightNode() const { return {row + rowCount, col + colCount}; }
    constexpr GridCell TopLeftCell() const { return {row, col}; }
    constexpr GridCell TopRightCell() const { return {row, col + colCount - 1}; }
    constexpr GridCell BottomLeftCell() const { return {row + rowCount - 1, col}; }
    constexpr GridCell BottomRightCell() const { return {row + rowCount - 1, col + colCount - 1}; }
    constexpr GridCell FirstCell() const { return TopLeftCell(); }
    constexpr GridCell LastCell() const { return BottomRightCell(); }
    // For an even count the second of the two middle rows or columns.
    constexpr GridCell CenterCell() const { return {row + rowCount / 2, col + colCount / 2}; }

    constexpr bool HasCell(const GridCell& cell) const
    {
        return row <= cell.row && cell.row < row + rowCount && col <= cell.col && cell.col < col + colCount;
    }
    // Borders included.
    constexpr bool HasNode(const GridNode& node) const
    {
        return row <= node.row && node.row <= row + rowCount && col <= node.col && node.col <= col + colCount;
    }
    // Row-major; the index is not range-tested.
    constexpr GridCell GetCellByIndex(int index) const
    {
        if (colCount == 0)
            GridHash::ThrowDivideByZero();
        return {row + index / colCount, col + index % colCount};
    }
    constexpr int IndexOfCell(const GridCell& cell) const { return (cell.row - row) * colCount + (cell.col - col); }
    constexpr GridCell GetNearestInnerCell(const GridCell& sourceCell) const
    {
        return {M3Math::Clamp(sourceCell.row, row, row + rowCount - 1), M3Math::Clamp(sourceCell.col, col, col + colCount - 1)};
    }
    constexpr bool HasCornerCell(const GridCell& cell) const;
    // A cell that is no corner gives (0,0).
    constexpr GridCell GetOppositeCornerCell(const GridCell& cornerCell) const
    {
        if (cornerCell == TopLeftCell())
            return BottomRightCell();
        if (cornerCell == TopRightCell())
            return BottomLeftCell();
        if (cornerCell == BottomLeftCell())
            return TopRightCell();
        if (cornerCell == BottomRightCell())
            return TopLeftCell();
        return GridCell::ZERO;
    }
    constexpr bool HasBoundCell(const GridCell& cell) const
    {
        if (rowCount <= 0 || colCount <= 0 || !HasCell(cell))
            return false;
        return cell.row == row || cell.col == col || cell.row == row + rowCount - 1 || cell.col == col + colCount - 1;
    }

    // Both adjacent cells inside.
    constexpr bool HasInnerEdge(const GridEdge& edge) const { return HasCell(edge.AdjCell1()) && HasCell(edge.AdjCell2()); }
    // Exactly one adjacent cell inside.
    constexpr bool HasBoundEdge(const GridEdge& edge) const { return HasCell(edge.AdjCell1()) != HasCell(edge.AdjCell2()); }
    // Inside or on the border.
    constexpr bool HasEdge(const GridEdge& edge) const
    {
        if (edge.isVertical)
            return row <= edge.row && edge.row < row + rowCount && col <= edge.col && edge.col <= col + colCount;
        return row <= edge.row && edge.row <= row + rowCount && col <= edge.col && edge.col < col + colCount;
    }
    // The horizontal edges first (row-major over node rows), then the vertical
    // ones (column by column); the index is not range-tested.
    constexpr GridEdge GetEdgeByIndex(int index) const
    {
        const int horizontalCount = colCount * (rowCount + 1);
        if (index < horizontalCount) {
            if (colCount == 0)
                GridHash::ThrowDivideByZero();
            return {row + index / colCount, col + index % colCount, false};
        }
        if (rowCount == 0)
            GridHash::ThrowDivideByZero();
        const int j = index - horizontalCount;
        return {row + j % rowCount, col + j / rowCount, true};
    }
    constexpr int IndexOfEdge(const GridEdge& edge) const
    {
        if (!edge.isVertical)
            return (edge.col - col) + colCount * (edge.row - row);
        return colCount * (rowCount + 1) + (edge.row - row) + rowCount * (edge.col - col);
    }

    // Rectangles that only touch give a rectangle with a zero count; no
    // result when they are apart. The ends are summed wide: a rectangle from
    // a level file may lie near the int limits.
    constexpr std::optional<GridRect> GetIntersection(const GridRect& other) const
    {
        const int top = M3Math::Max(row, other.row);
        const int left = M3Math::Max(col, other.col);
        const std::int64_t bottom = std::int64_t{row} + rowCount;
        const std::int64_t otherBottom = std::int64_t{other.row} + other.rowCount;
        const std::int64_t right = std::int64_t{col} + colCount;
        const std::int64_t otherRight = std::int64_t{other.col} + other.colCount;
        const std::int64_t rows = (otherBottom < bottom ? otherBottom : bottom) - top;
        const std::int64_t cols = (otherRight < right ? otherRight : right) - left;
        if (rows < 0 || cols < 0)
            return std::nullopt;
        return GridRect(top, left, static_cast<int>(rows), static_cast<int>(cols));
    }
    // Strict overlap on both axes: rectangles that only touch do not intersect.
    constexpr bool Intersects(const GridRect& other) const
    {
        return col < other.col + other.colCount && other.col < col + colCount && row < other.row + other.rowCount
            && other.row < row + rowCount;
    }

    // --- Enumerations, in their fixed orders.
    struct CellsGen {
        int row = 0, col = 0, rowCount = 0, colCount = 0;
        constexpr int Count() const { return rowCount > 0 && colCount > 0 ? rowCount * colCount : 0; }
        constexpr GridCell At(int i) const { return {row + i / colCount, col + i % colCount}; }
    };
    struct LineCellsGen {
        GridCell start;
        GridVector step;
        int count = 0;
        constexpr int Count() const { return count; }
        constexpr GridCell At(int i) const { return {start.row + step.deltaRow * i, start.col + step.deltaCol * i}; }
    };
    struct NodesGen {
        int row = 0, col = 0, rowCount = 0, colCount = 0;
        constexpr int Count() const { return rowCount >= 0 && colCount >= 0 ? (rowCount + 1) * (colCount + 1) : 0; }
        constexpr GridNode At(int i) const { return {row + i / (colCount + 1), col + i % (colCount + 1)}; }
    };
    struct EdgesGen {
        int row = 0, col = 0, rowCount = 0, colCount = 0;
        constexpr int Count() const
        {
            return rowCount >= 0 && colCount >= 0 ? colCount * (rowCount + 1) + rowCount * (colCount + 1) : 0;
        }
        constexpr GridEdge At(int i) const { return GridRect(row, col, rowCount, colCount).GetEdgeByIndex(i); }
    };
    struct InnerEdgesGen {
        int row = 0, col = 0, rowCount = 0, colCount = 0;
        constexpr int HorizontalCount() const { return rowCount > 1 && colCount > 0 ? (rowCount - 1) * colCount : 0; }
        constexpr int VerticalCount() const { return colCount > 1 && rowCount > 0 ? (colCount - 1) * rowCount : 0; }
        constexpr int Count() const { return HorizontalCount() + VerticalCount(); }
        constexpr GridEdge At(int i) const
        {
            const int horizontalCount = HorizontalCount();
            if (i < horizontalCount)
                return {row + 1 + i / colCount, col + i % colCount, false};
            const int j = i - horizontalCount;
            return {row + j % rowCount, col + 1 + j / rowCount, true};
        }
    };
    struct BoundEdgesGen {
        int row = 0, col = 0, rowCount = 0, colCount = 0;
        constexpr int Count() const { return rowCount >= 0 && colCount >= 0 ? 2 * colCount + 2 * rowCount : 0; }
        constexpr GridEdge At(int i) const
        {
            if (i < 2 * colCount)
                return {i % 2 == 0 ? row : row + rowCount, col + i / 2, false};
            const int j = i - 2 * colCount;
            return {row + j / 2, j % 2 == 0 ? col : col + colCount, true};
        }
    };
    struct CornerCellsGen {
        GridCell cells[4];
        int count = 0;
        constexpr int Count() const { return count; }
        constexpr GridCell At(int i) const { return cells[i]; }
    };
    struct BoundCellsGen {
        int row = 0, col = 0, rowCount = 0, colCount = 0;
        constexpr int BottomCount() const { return rowCount >= 2 ? colCount : 0; }
        constexpr int SideCount() const { return rowCount > 2 ? rowCount - 2 : 0; }
        constexpr int RightCount() const { return colCount >= 2 ? SideCount() : 0; }
        constexpr int Count() const { return rowCount > 0 && colCount > 0 ? colCount + BottomCount() + SideCount() + RightCount() : 0; }
        constexpr GridCell At(int i) const
        {
            if (i < colCount)
                return {row, col + i};
            i -= colCount;
            if (i < BottomCount())
                return {row + rowCount - 1, col + i};
            i -= BottomCount();
            if (i < SideCount())
                return {row + 1 + i, col};
            i -= SideCount();
            return {row + 1 + i, col + colCount - 1};
        }
    };

    // Row-major from the top-left; the order of GetCellByIndex.
    constexpr GridSequence<CellsGen> Cells() const { return GridSequence<CellsGen>({row, col, rowCount, colCount}); }
    // The cells of one row, left to right; localRow is not range-tested.
    constexpr GridSequence<LineCellsGen> RowCells(int localRow) const
    {
        return GridSequence<LineCellsGen>({GridCell(row + localRow, col), GridVector(0, 1), colCount});
    }
    // The cells of one column, top to bottom; localCol is not range-tested.
    constexpr GridSequence<LineCellsGen> ColCells(int localCol) const
    {
        return GridSequence<LineCellsGen>({GridCell(row, col + localCol), GridVector(1, 0), rowCount});
    }
    // Row-major over the node rows, borders included.
    constexpr GridSequence<NodesGen> Nodes() const { return GridSequence<NodesGen>({row, col, rowCount, colCount}); }
    // The order of GetEdgeByIndex.
    constexpr GridSequence<EdgesGen> Edges() const { return GridSequence<EdgesGen>({row, col, rowCount, colCount}); }
    // Horizontal inner edges row by row, then vertical ones column by column.
    constexpr GridSequence<InnerEdgesGen> InnerEdges() const { return GridSequence<InnerEdgesGen>({row, col, rowCount, colCount}); }
    // Per column its top then bottom edge; then per row its left then right edge.
    constexpr GridSequence<BoundEdgesGen> BoundEdges() const { return GridSequence<BoundEdgesGen>({row, col, rowCount, colCount}); }
    // Every distinct corner once, clockwise from the top-left.
    constexpr GridSequence<CornerCellsGen> CornerCells() const
    {
        CornerCellsGen gen{};
        if (rowCount <= 0 || colCount <= 0)
            return GridSequence<CornerCellsGen>(gen);
        gen.cells[gen.count++] = TopLeftCell();
        if (colCount >= 2)
            gen.cells[gen.count++] = TopRightCell();
        if (rowCount >= 2 && colCount >= 2)
            gen.cells[gen.count++] = BottomRightCell();
        if (rowCount >= 2)
            gen.cells[gen.count++] = BottomLeftCell();
        return GridSequence<CornerCellsGen>(gen);
    }
    // The top row, the bottom row, then the left and the right column between them.
    constexpr GridSequence<BoundCellsGen> BoundCells() const { return GridSequence<BoundCellsGen>({row, col, rowCount, colCount}); }

    constexpr std::int32_t GetHashCode() const
    {
        return row ^ GridHash::Shl(col, 6) ^ GridHash::Shl(rowCount, 12) ^ GridHash::Shl(colCount, 18);
    }
    std::string ToString() const;

    friend constexpr bool operator==(const GridRect& a, const GridRect& b) = default;
    // Between the top-left cells.
    friend constexpr GridVector operator-(const GridRect& a, const GridRect& b) { return {a.row - b.row, a.col - b.col}; }
    friend constexpr GridRect operator+(const GridRect& a, const GridVector& v) { return {a.row + v.deltaRow, a.col + v.deltaCol, a.rowCount, a.colCount}; }
    friend constexpr GridRect operator-(const GridRect& a, const GridVector& v) { return {a.row - v.deltaRow, a.col - v.deltaCol, a.rowCount, a.colCount}; }
};

inline constexpr GridRect GridRect::ZERO{};

constexpr bool GridRect::HasCornerCell(const GridCell& cell) const
{
    for (const GridCell corner : CornerCells()) {
        if (corner == cell)
            return true;
    }
    return false;
}

// Cells, nodes and edges convert to rectangles, but they are different values.
bool operator==(const GridRect&, const GridCell&) = delete;
bool operator==(const GridRect&, const GridNode&) = delete;
bool operator==(const GridRect&, const GridEdge&) = delete;

std::ostream& operator<<(std::ostream& out, const GridRect& rect);

} // namespace Norvellan::Match3Core

template <>
struct std::hash<Norvellan::Match3Core::GridRect> : Norvellan::Match3Core::GridHash::Hasher<Norvellan::Match3Core::GridRect> {};
