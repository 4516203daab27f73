#pragma once

#include "Engines/Match3Core/Grid/GridOrient.h"
#include "Engines/Match3Core/Grid/GridVector.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Norvellan::Match3Core {

struct GridPoint;
struct GridNode;
struct GridCell;
struct GridEdge;

// One of the nine steps on the grid: standing still, four main directions
// and four diagonals. The ids are written into level files and replays and
// never change. A value type compared by id; "clockwise" is as seen on
// screen, with rows drawn downwards.
class GridDir {
public:
    static const GridDir ZERO;
    static const GridDir RIGHT;
    static const GridDir DOWN;
    static const GridDir LEFT;
    static const GridDir UP;
    static const GridDir DOWN_RIGHT;
    static const GridDir DOWN_LEFT;
    static const GridDir UP_LEFT;
    static const GridDir UP_RIGHT;

    // The iteration orders used throughout the engine.
    static const std::array<GridDir, 4> MAIN_4_DIRS;
    static const std::array<GridDir, 4> DIAG_4_DIRS;
    static const std::array<GridDir, 8> ALL_8_DIRS; // clockwise from the right

    static constexpr int COUNT = 9;

    constexpr GridDir() = default;

    constexpr int Id() const { return _id; }
    constexpr std::string_view Name() const
    {
        constexpr std::string_view NAMES[COUNT] = {"zero", "right", "down", "left", "up", "downRight", "downLeft", "upLeft", "upRight"};
        return NAMES[_id];
    }
    constexpr GridVector Vector() const { return GridVector(DELTA_ROW[_id], DELTA_COL[_id]); }
    constexpr bool IsMain() const { return _id >= 1 && _id <= 4; }
    constexpr bool IsDiagonal() const { return _id >= 5; }
    constexpr GridOrient Orient() const { return GridOrient::FromId(ORIENT[_id]); }
    constexpr GridDir Ccw90Dir() const { return GridDir(CCW90[_id]); }
    constexpr GridDir Ccw45Dir() const { return GridDir(CCW45[_id]); }
    constexpr GridDir Cw90Dir() const { return GridDir(CW90[_id]); }
    constexpr GridDir Cw45Dir() const { return GridDir(CW45[_id]); }
    constexpr GridDir BackDir() const { return GridDir(BACK[_id]); }
    std::string ToString() const { return std::string(Name()); }

    // Fails with "unknown dir id" outside 0 to 8.
    static constexpr GridDir FromId(int id)
    {
        if (id < 0 || id >= COUNT)
            ThrowUnknownDirId();
        return GridDir(static_cast<std::uint8_t>(id));
    }

    // The direction whose vector is the signs of the differences; the places
    // need not be neighbours. A NaN coordinate counts as equal.
    static constexpr GridDir FromTo(float fromRow, float fromCol, float toRow, float toCol)
    {
        return FromSigns(CompareSign(fromRow, toRow), CompareSign(fromCol, toCol));
    }
    static constexpr GridDir FromTo(const GridPoint& from, const GridPoint& to);
    static constexpr GridDir FromTo(const GridNode& from, const GridNode& to);
    static constexpr GridDir FromTo(const GridCell& from, const GridCell& to);
    // The side of the cell on which the edge lies; "cell and edge must be adjacent!" otherwise.
    static constexpr GridDir FromTo(const GridCell& fromCell, const GridEdge& toEdge);
    // From the edge to one of its two cells; "cell and edge must be adjacent!" otherwise.
    static constexpr GridDir FromTo(const GridEdge& fromEdge, const GridCell& toCell);
    // The corner of the cell on which the node lies; "cell and node must be adjacent!" otherwise.
    static constexpr GridDir FromTo(const GridCell& fromCell, const GridNode& toNode);
    // From the node to one of the four cells touching it; "cell and node must be adjacent!" otherwise.
    static constexpr GridDir FromTo(const GridNode& fromNode, const GridCell& toCell);

    // The direction halfway between two directions 90 degrees apart (two main
    // ones or two diagonals); "invalid directions!" for every other pair.
    static constexpr GridDir FromNearbyDirs(GridDir dir1, GridDir dir2)
    {
        const GridVector v1 = dir1.Vector();
        const GridVector v2 = dir2.Vector();
        const bool bothMain = dir1.IsMain() && dir2.IsMain();
        const bool bothDiagonal = dir1.IsDiagonal() && dir2.IsDiagonal();
        if (!(bothMain || bothDiagonal) || v1.deltaRow * v2.deltaRow + v1.deltaCol * v2.deltaCol != 0)
            ThrowInvalidDirections();
        const GridVector sum = v1 + v2;
        return FromSigns(Sign(sum.deltaRow), Sign(sum.deltaCol));
    }

    // The direction of a step whose components are each -1, 0 or 1.
    static constexpr GridDir FromSigns(int rowSign, int colSign)
    {
        return GridDir(BY_SIGNS[(rowSign + 1) * 3 + (colSign + 1)]);
    }

    friend constexpr bool operator==(const GridDir& a, const GridDir& b) = default;

private:
    constexpr explicit GridDir(std::uint8_t id) : _id(id) {}

    template <class T>
    static constexpr int Sign(T value)
    {
        return (value > T(0)) - (value < T(0));
    }
    // The sign of to - from, without overflow; unordered (NaN) counts as equal.
    template <class T>
    static constexpr int CompareSign(T from, T to)
    {
        return (to > from) - (to < from);
    }

    [[noreturn]] static void ThrowUnknownDirId();
    [[noreturn]] static void ThrowInvalidDirections();
    [[noreturn]] static void ThrowCellAndEdgeNotAdjacent();
    [[noreturn]] static void ThrowCellAndNodeNotAdjacent();

    //                                            Z  R  D  L   U DR  DL  UL UR
    static constexpr std::int8_t DELTA_ROW[COUNT] = {0, 0, 1, 0, -1, 1, 1, -1, -1};
    static constexpr std::int8_t DELTA_COL[COUNT] = {0, 1, 0, -1, 0, 1, -1, -1, 1};
    static constexpr std::uint8_t ORIENT[COUNT] = {0, 1, 2, 1, 2, 0, 0, 0, 0};
    static constexpr std::uint8_t CCW90[COUNT] = {0, 4, 1, 2, 3, 8, 5, 6, 7};
    static constexpr std::uint8_t CCW45[COUNT] = {0, 8, 5, 6, 7, 1, 2, 3, 4};
    static constexpr std::uint8_t CW90[COUNT] = {0, 2, 3, 4, 1, 6, 7, 8, 5};
    static constexpr std::uint8_t CW45[COUNT] = {0, 5, 6, 7, 8, 2, 3, 4, 1};
    static constexpr std::uint8_t BACK[COUNT] = {0, 3, 4, 1, 2, 7, 8, 5, 6};
    // By (rowSign + 1) * 3 + (colSign + 1). A class constant, not a local one:
    // a local array is built on the stack at every call.
    static constexpr std::uint8_t BY_SIGNS[COUNT] = {7, 4, 8, 3, 0, 1, 6, 2, 5};

    std::uint8_t _id = 0;
};

inline constexpr GridDir GridDir::ZERO{0};
inline constexpr GridDir GridDir::RIGHT{1};
inline constexpr GridDir GridDir::DOWN{2};
inline constexpr GridDir GridDir::LEFT{3};
inline constexpr GridDir GridDir::UP{4};
inline constexpr GridDir GridDir::DOWN_RIGHT{5};
inline constexpr GridDir GridDir::DOWN_LEFT{6};
inline constexpr GridDir GridDir::UP_LEFT{7};
inline constexpr GridDir GridDir::UP_RIGHT{8};

inline constexpr std::array<GridDir, 4> GridDir::MAIN_4_DIRS = {GridDir::RIGHT, GridDir::DOWN, GridDir::LEFT, GridDir::UP};
inline constexpr std::array<GridDir, 4> GridDir::DIAG_4_DIRS = {GridDir::DOWN_RIGHT, GridDir::DOWN_LEFT, GridDir::UP_LEFT, GridDir::UP_RIGHT};
inline constexpr std::array<GridDir, 8> GridDir::ALL_8_DIRS = {GridDir::RIGHT, GridDir::DOWN_RIGHT, GridDir::DOWN, GridDir::DOWN_LEFT,
                                                               GridDir::LEFT, GridDir::UP_LEFT, GridDir::UP, GridDir::UP_RIGHT};

template <class TVector>
constexpr GridDir GridVectorOps::MainDir(const TVector& v)
{
    using Component = decltype(v.deltaRow);
    if (v.deltaRow != Component{})
        return v.deltaRow < Component{} ? GridDir::UP : GridDir::DOWN;
    if (v.deltaCol != Component{})
        return v.deltaCol < Component{} ? GridDir::LEFT : GridDir::RIGHT;
    return GridDir::ZERO;
}

constexpr GridDir GridVector::MainDir() const { return GridVectorOps::MainDir(*this); }
constexpr GridDir GridVectorF::MainDir() const { return GridVectorOps::MainDir(*this); }

std::ostream& operator<<(std::ostream& out, const GridDir& dir);

} // namespace Norvellan::Match3Core

template <>
struct std::hash<Norvellan::Match3Core::GridDir> {
    std::size_t operator()(const Norvellan::Match3Core::GridDir& dir) const noexcept
    {
        return static_cast<std::size_t>(dir.Id());
    }
};
