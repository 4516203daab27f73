#pragma once

// Cells, nodes (corner points) and edges (shared sides) of the board grid.
// Rows grow downwards, columns to the right, cell (0,0) is the top-left cell.
// Coordinates are plain integers: a value outside the board is an ordinary
// value, and nothing here tests board bounds.

#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Grid/GridOrient.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Engines/Match3Core/Grid/GridVector.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace Norvellan::Match3Core {

struct GridNode;
struct GridEdge;

struct GridCell {
    int row = 0;
    int col = 0;

    static const GridCell ZERO;

    constexpr GridCell() = default;
    constexpr GridCell(int row, int col) : row(row), col(col) {}

    // Checkerboard parity: row + col is even.
    constexpr bool IsEven() const { return ((static_cast<std::uint32_t>(row) + static_cast<std::uint32_t>(col)) & 1u) == 0; }
    constexpr GridPoint CenterPoint() const { return {static_cast<float>(row) + 0.5f, static_cast<float>(col) + 0.5f}; }

    constexpr GridNode TopLeftNode() const;
    constexpr GridNode TopRightNode() const;
    constexpr GridNode BottomLeftNode() const;
    constexpr GridNode BottomRightNode() const;
    // Top-left, top-right, bottom-left, bottom-right.
    constexpr std::array<GridNode, 4> EnumerateNodes() const;
    // The corner in a diagonal direction; "invalid dir" (logic_error) for any other.
    constexpr GridNode GetNode(GridDir dir) const;
    constexpr bool HasNode(const GridNode& node) const;

    constexpr GridEdge TopEdge() const;
    constexpr GridEdge LeftEdge() const;
    constexpr GridEdge RightEdge() const;
    constexpr GridEdge BottomEdge() const;
    // Top, left, right, bottom.
    constexpr std::array<GridEdge, 4> EnumerateEdges() const;
    // The side in a main direction; an engine fault "invalid dir" for any other.
    constexpr GridEdge GetEdge(GridDir dir) const;

    constexpr GridCell LeftCell() const { return {row, col - 1}; }
    constexpr GridCell RightCell() const { return {row, col + 1}; }
    constexpr GridCell UpCell() const { return {row - 1, col}; }
    constexpr GridCell DownCell() const { return {row + 1, col}; }
    constexpr GridCell UpLeftCell() const { return {row - 1, col - 1}; }
    constexpr GridCell UpRightCell() const { return {row - 1, col + 1}; }
    constexpr GridCell DownLeftCell() const { return {row + 1, col - 1}; }
    constexpr GridCell DownRightCell() const { return {row + 1, col + 1}; }
    // Up, left, right, down.
    constexpr std::array<GridCell, 4> EnumerateAdjCells() const { return {UpCell(), LeftCell(), RightCell(), DownCell()}; }
    // Reading order: up-left, up, up-right, left, right, down-left, down, down-right.
    constexpr std::array<GridCell, 8> EnumerateAroundCells() const
    {
        return {UpLeftCell(), UpCell(), UpRightCell(), LeftCell(), RightCell(), DownLeftCell(), DownCell(), DownRightCell()};
    }
    // Defined for all nine directions; ZERO gives the cell itself.
    constexpr GridCell GetAdjCell(GridDir dir) const
    {
        const GridVector step = dir.Vector();
        return {row + step.deltaRow, col + step.deltaCol};
    }
    // A side neighbour: not the cell itself, not a diagonal neighbour.
    constexpr bool IsAdjTo(const GridCell& other) const
    {
        const int dRow = other.row - row;
        const int dCol = other.col - col;
        return (dRow == 0 && (dCol == 1 || dCol == -1)) || (dCol == 0 && (dRow == 1 || dRow == -1));
    }
    // HOR keeps the row and takes the source's column, VER the opposite; NONE gives the cell.
    constexpr GridCell GetAlignedCell(const GridCell& sourceCell, GridOrient alignOrient) const
    {
        if (alignOrient == GridOrient::HOR)
            return {row, sourceCell.col};
        if (alignOrient == GridOrient::VER)
            return {sourceCell.row, col};
        return *this;
    }

    // Negative, zero or positive for row-major order.
    static constexpr int CompareByRowCol(const GridCell& a, const GridCell& b)
    {
        return a.row != b.row ? a.row - b.row : a.col - b.col;
    }
    // Positive when a lies further along dir than b.
    static constexpr int CompareInDir(const GridCell& a, const GridCell& b, GridDir dir)
    {
        const GridVector step = dir.Vector();
        return step.deltaRow * (a.row - b.row) + step.deltaCol * (a.col - b.col);
    }

    constexpr std::int32_t GetHashCode() const { return row ^ GridHash::Shl(col, 6); }
    std::string ToString() const;

    friend constexpr bool operator==(const GridCell& a, const GridCell& b) = default;
    friend constexpr GridVector operator-(const GridCell& a, const GridCell& b) { return {a.row - b.row, a.col - b.col}; }
    friend constexpr GridCell operator+(const GridCell& a, const GridVector& v) { return {a.row + v.deltaRow, a.col + v.deltaCol}; }
    friend constexpr GridCell operator-(const GridCell& a, const GridVector& v) { return {a.row - v.deltaRow, a.col - v.deltaCol}; }

private:
    [[noreturn]] void ThrowInvalidEdgeDir() const;
};

// Node (r,c) is the top-left corner of cell (r,c): a board of R x C cells has
// (R + 1) x (C + 1) nodes.
struct GridNode {
    int row = 0;
    int col = 0;

    static const GridNode ZERO;

    constexpr GridNode() = default;
    constexpr GridNode(int row, int col) : row(row), col(col) {}
    // Each coordinate truncated toward zero: (2.7, -0.5) gives (2, 0).
    constexpr explicit GridNode(const GridPoint& point) : row(M3Math::ToInt32(point.row)), col(M3Math::ToInt32(point.col)) {}

    constexpr GridNode LeftNode() const { return {row, col - 1}; }
    constexpr GridNode RightNode() const { return {row, col + 1}; }
    constexpr GridNode UpNode() const { return {row - 1, col}; }
    constexpr GridNode DownNode() const { return {row + 1, col}; }
    constexpr GridNode GetNextNode(GridDir dir) const
    {
        const GridVector step = dir.Vector();
        return {row + step.deltaRow, col + step.deltaCol};
    }
    constexpr bool IsNextTo(const GridNode& other) const
    {
        const int dRow = other.row - row;
        const int dCol = other.col - col;
        return (dRow == 0 && (dCol == 1 || dCol == -1)) || (dCol == 0 && (dRow == 1 || dRow == -1));
    }

    // The horizontal edges that end and start at the node.
    constexpr GridEdge LeftEdge() const;
    constexpr GridEdge RightEdge() const;
    // The vertical edges that end and start at the node.
    constexpr GridEdge UpEdge() const;
    constexpr GridEdge DownEdge() const;

    constexpr GridCell UpLeftCell() const { return {row - 1, col - 1}; }
    constexpr GridCell UpRightCell() const { return {row - 1, col}; }
    constexpr GridCell DownLeftCell() const { return {row, col - 1}; }
    constexpr GridCell DownRightCell() const { return {row, col}; }
    // The touching cell in a diagonal direction; "invalid dir" (logic_error) for any other.
    constexpr GridCell GetAdjCell(GridDir dir) const;

    // The corner's position in cell units.
    constexpr operator GridPoint() const { return {static_cast<float>(row), static_cast<float>(col)}; }

    constexpr std::int32_t GetHashCode() const { return row ^ GridHash::Shl(col, 6); }
    std::string ToString() const;

    friend constexpr bool operator==(const GridNode& a, const GridNode& b) = default;
    friend constexpr GridVector operator-(const GridNode& a, const GridNode& b) { return {a.row - b.row, a.col - b.col}; }
    friend constexpr GridNode operator+(const GridNode& a, const GridVector& v) { return {a.row + v.deltaRow, a.col + v.deltaCol}; }
    friend constexpr GridNode operator-(const GridNode& a, const GridVector& v) { return {a.row - v.deltaRow, a.col - v.deltaCol}; }
    friend constexpr GridPoint operator+(const GridNode& a, const GridVectorF& v)
    {
        return {static_cast<float>(a.row) + v.deltaRow, static_cast<float>(a.col) + v.deltaCol};
    }
    friend constexpr GridPoint operator-(const GridNode& a, const GridVectorF& v)
    {
        return {static_cast<float>(a.row) - v.deltaRow, static_cast<float>(a.col) - v.deltaCol};
    }
};

// A horizontal edge (r,c) runs from node (r,c) to node (r,c+1): the top side
// of cell (r,c). A vertical edge (r,c) runs from node (r,c) to node (r+1,c):
// the left side of cell (r,c). Every side has exactly one edge value.
struct GridEdge {
    int row = 0;
    int col = 0;
    bool isVertical = false;

    constexpr GridEdge() = default;
    constexpr GridEdge(int topRow, int leftCol, bool isVertical) : row(topRow), col(leftCol), isVertical(isVertical) {}
    // The edge that starts at the node.
    constexpr GridEdge(const GridNode& topLeftNode, bool isVertical) : row(topLeftNode.row), col(topLeftNode.col), isVertical(isVertical) {}
    // The edge between two neighbouring nodes, in either order (not tested for being neighbours).
    constexpr GridEdge(const GridNode& node1, const GridNode& node2)
    {
        const GridNode& start = (node1.row < node2.row || node1.col < node2.col) ? node1 : node2;
        row = start.row;
        col = start.col;
        isVertical = node1.col == node2.col;
    }
    // The edge between two side neighbours, in either order (not tested for being neighbours).
    constexpr GridEdge(const GridCell& adjCell1, const GridCell& adjCell2)
    {
        const GridCell& position = (adjCell1.col < adjCell2.col || adjCell1.row < adjCell2.row) ? adjCell2 : adjCell1;
        row = position.row;
        col = position.col;
        isVertical = adjCell1.row == adjCell2.row;
    }

    constexpr GridOrient Orient() const { return isVertical ? GridOrient::VER : GridOrient::HOR; }
    constexpr GridPoint CenterPoint() const
    {
        return isVertical ? GridPoint(static_cast<float>(row) + 0.5f, static_cast<float>(col))
                          : GridPoint(static_cast<float>(row), static_cast<float>(col) + 0.5f);
    }
    constexpr GridNode Node1() const { return {row, col}; }
    constexpr GridNode Node2() const { return isVertical ? GridNode(row + 1, col) : GridNode(row, col + 1); }
    // To the left of a vertical edge, above a horizontal one.
    constexpr GridCell AdjCell1() const { return isVertical ? GridCell(row, col - 1) : GridCell(row - 1, col); }
    // To the right of a vertical edge, below a horizontal one.
    constexpr GridCell AdjCell2() const { return {row, col}; }
    constexpr GridEdge GetNextEdge(GridDir dir) const
    {
        const GridVector step = dir.Vector();
        return {row + step.deltaRow, col + step.deltaCol, isVertical};
    }

    constexpr std::int32_t GetHashCode() const
    {
        return (GridHash::Shl(row, 1) | (isVertical ? 1 : 0)) ^ GridHash::Shl(col, 7);
    }
    std::string ToString() const;

    friend constexpr bool operator==(const GridEdge& a, const GridEdge& b) = default;
    // Positions only; the orientations are ignored.
    friend constexpr GridVector operator-(const GridEdge& a, const GridEdge& b) { return {a.row - b.row, a.col - b.col}; }
    friend constexpr GridEdge operator+(const GridEdge& a, const GridVector& v) { return {a.row + v.deltaRow, a.col + v.deltaCol, a.isVertical}; }
    friend constexpr GridEdge operator-(const GridEdge& a, const GridVector& v) { return {a.row - v.deltaRow, a.col - v.deltaCol, a.isVertical}; }
};

inline constexpr GridCell GridCell::ZERO{};
inline constexpr GridNode GridNode::ZERO{};

namespace GridErrors {
[[noreturn]] void ThrowInvalidDir();
}

constexpr GridNode GridCell::TopLeftNode() const { return {row, col}; }
constexpr GridNode GridCell::TopRightNode() const { return {row, col + 1}; }
constexpr GridNode GridCell::BottomLeftNode() const { return {row + 1, col}; }
constexpr GridNode GridCell::BottomRightNode() const { return {row + 1, col + 1}; }
constexpr std::array<GridNode, 4> GridCell::EnumerateNodes() const
{
    return {TopLeftNode(), TopRightNode(), BottomLeftNode(), BottomRightNode()};
}
constexpr GridNode GridCell::GetNode(GridDir dir) const
{
    if (dir == GridDir::UP_LEFT)
        return TopLeftNode();
    if (dir == GridDir::UP_RIGHT)
        return TopRightNode();
    if (dir == GridDir::DOWN_LEFT)
        return BottomLeftNode();
    if (dir == GridDir::DOWN_RIGHT)
        return BottomRightNode();
    GridErrors::ThrowInvalidDir();
}
constexpr bool GridCell::HasNode(const GridNode& node) const
{
    const int dRow = node.row - row;
    const int dCol = node.col - col;
    return (dRow == 0 || dRow == 1) && (dCol == 0 || dCol == 1);
}

constexpr GridEdge GridCell::TopEdge() const { return {row, col, false}; }
constexpr GridEdge GridCell::LeftEdge() const { return {row, col, true}; }
constexpr GridEdge GridCell::RightEdge() const { return {row, col + 1, true}; }
constexpr GridEdge GridCell::BottomEdge() const { return {row + 1, col, false}; }
constexpr std::array<GridEdge, 4> GridCell::EnumerateEdges() const { return {TopEdge(), LeftEdge(), RightEdge(), BottomEdge()}; }
constexpr GridEdge GridCell::GetEdge(GridDir dir) const
{
    if (dir == GridDir::UP)
        return TopEdge();
    if (dir == GridDir::DOWN)
        return BottomEdge();
    if (dir == GridDir::LEFT)
        return LeftEdge();
    if (dir == GridDir::RIGHT)
        return RightEdge();
    ThrowInvalidEdgeDir();
}

constexpr GridEdge GridNode::LeftEdge() const { return {row, col - 1, false}; }
constexpr GridEdge GridNode::RightEdge() const { return {row, col, false}; }
constexpr GridEdge GridNode::UpEdge() const { return {row - 1, col, true}; }
constexpr GridEdge GridNode::DownEdge() const { return {row, col, true}; }
constexpr GridCell GridNode::GetAdjCell(GridDir dir) const
{
    if (dir == GridDir::DOWN_RIGHT)
        return DownRightCell();
    if (dir == GridDir::DOWN_LEFT)
        return DownLeftCell();
    if (dir == GridDir::UP_LEFT)
        return UpLeftCell();
    if (dir == GridDir::UP_RIGHT)
        return UpRightCell();
    GridErrors::ThrowInvalidDir();
}

constexpr GridOrient GridOrient::From(const GridNode& node1, const GridNode& node2) { return FromPlaces(node1, node2); }
constexpr GridOrient GridOrient::From(const GridCell& cell1, const GridCell& cell2) { return FromPlaces(cell1, cell2); }

constexpr GridDir GridDir::FromTo(const GridNode& from, const GridNode& to)
{
    return FromSigns(CompareSign(from.row, to.row), CompareSign(from.col, to.col));
}
constexpr GridDir GridDir::FromTo(const GridCell& from, const GridCell& to)
{
    return FromSigns(CompareSign(from.row, to.row), CompareSign(from.col, to.col));
}
constexpr GridDir GridDir::FromTo(const GridCell& fromCell, const GridEdge& toEdge)
{
    if (toEdge == fromCell.TopEdge())
        return UP;
    if (toEdge == fromCell.LeftEdge())
        return LEFT;
    if (toEdge == fromCell.RightEdge())
        return RIGHT;
    if (toEdge == fromCell.BottomEdge())
        return DOWN;
    ThrowCellAndEdgeNotAdjacent();
}
constexpr GridDir GridDir::FromTo(const GridEdge& fromEdge, const GridCell& toCell)
{
    if (toCell == fromEdge.AdjCell2())
        return fromEdge.isVertical ? RIGHT : DOWN;
    if (toCell == fromEdge.AdjCell1())
        return fromEdge.isVertical ? LEFT : UP;
    ThrowCellAndEdgeNotAdjacent();
}
constexpr GridDir GridDir::FromTo(const GridCell& fromCell, const GridNode& toNode)
{
    if (toNode == fromCell.TopLeftNode())
        return UP_LEFT;
    if (toNode == fromCell.TopRightNode())
        return UP_RIGHT;
    if (toNode == fromCell.BottomLeftNode())
        return DOWN_LEFT;
    if (toNode == fromCell.BottomRightNode())
        return DOWN_RIGHT;
    ThrowCellAndNodeNotAdjacent();
}
constexpr GridDir GridDir::FromTo(const GridNode& fromNode, const GridCell& toCell)
{
    if (toCell == fromNode.DownRightCell())
        return DOWN_RIGHT;
    if (toCell == fromNode.DownLeftCell())
        return DOWN_LEFT;
    if (toCell == fromNode.UpRightCell())
        return UP_RIGHT;
    if (toCell == fromNode.UpLeftCell())
        return UP_LEFT;
    ThrowCellAndNodeNotAdjacent();
}

// A node is a corner point, not a fractional position: compare them only
// after an explicit conversion.
bool operator==(const GridNode&, const GridPoint&) = delete;

std::ostream& operator<<(std::ostream& out, const GridCell& cell);
std::ostream& operator<<(std::ostream& out, const GridNode& node);
std::ostream& operator<<(std::ostream& out, const GridEdge& edge);

} // namespace Norvellan::Match3Core

template <>
struct std::hash<Norvellan::Match3Core::GridCell> : Norvellan::Match3Core::GridHash::Hasher<Norvellan::Match3Core::GridCell> {};

template <>
struct std::hash<Norvellan::Match3Core::GridNode> : Norvellan::Match3Core::GridHash::Hasher<Norvellan::Match3Core::GridNode> {};

template <>
struct std::hash<Norvellan::Match3Core::GridEdge> : Norvellan::Match3Core::GridHash::Hasher<Norvellan::Match3Core::GridEdge> {};
