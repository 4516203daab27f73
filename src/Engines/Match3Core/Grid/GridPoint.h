/*
 * Holds a float row and column and gives them ordering, hashing and arithmetic in which
 * subtracting two points yields a GridVectorF and a GridVectorF shifts a point. It also defines
 * the point overloads of GridOrient::From and GridDir::FromTo, which their own headers only
 * declare because GridPoint is incomplete there, so callers of those overloads need this header.
 */
#pragma once

#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Grid/GridOrient.h"
#include "Engines/Match3Core/Grid/GridVector.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace Norvellan::Match3Core {

// A fractional position in cell units: a moving tile, the centre of a cell or
// an edge. A cell's centre is at (row + 0.5, col + 0.5).
struct GridPoint {
    float row = 0.0f;
    float col = 0.0f;

    static const GridPoint ZERO;

    constexpr GridPoint() = default;
    constexpr GridPoint(float row, float col) : row(row), col(col) {}

    // -1, 0 or 1 by rows, then by columns.
    static constexpr int CompareByRowCol(const GridPoint& a, const GridPoint& b)
    {
        // A NaN row gives 0 here without the columns being read.
        if (a.row != b.row)
            return a.row < b.row ? -1 : (a.row > b.row ? 1 : 0);
        return a.col < b.col ? -1 : (a.col > b.col ? 1 : 0);
    }

    // Without the shift, XOR would hash (1,2) and (2,1) alike.
    constexpr std::int32_t GetHashCode() const { return GridHash::OfFloat(row) ^ GridHash::Shl(GridHash::OfFloat(col), 2); }
    std::string ToString() const;

    // Exact comparison with no tolerance; a point holding NaN is unequal even to itself.
    friend constexpr bool operator==(const GridPoint& a, const GridPoint& b) { return a.row == b.row && a.col == b.col; }
    friend constexpr GridVectorF operator-(const GridPoint& a, const GridPoint& b) { return {a.row - b.row, a.col - b.col}; }
    friend constexpr GridPoint operator+(const GridPoint& a, const GridVectorF& v) { return {a.row + v.deltaRow, a.col + v.deltaCol}; }
    friend constexpr GridPoint operator-(const GridPoint& a, const GridVectorF& v) { return {a.row - v.deltaRow, a.col - v.deltaCol}; }
};

inline constexpr GridPoint GridPoint::ZERO{};

constexpr GridOrient GridOrient::From(const GridPoint& point1, const GridPoint& point2) { return FromPlaces(point1, point2); }

// Only signs count: (0.5,0.5) to (2.5,1) gives 1 and 1, hence DOWN_RIGHT.
constexpr GridDir GridDir::FromTo(const GridPoint& from, const GridPoint& to) { return FromTo(from.row, from.col, to.row, to.col); }

std::ostream& operator<<(std::ostream& out, const GridPoint& point);

} // namespace Norvellan::Match3Core

template <>
struct std::hash<Norvellan::Match3Core::GridPoint> : Norvellan::Match3Core::GridHash::Hasher<Norvellan::Match3Core::GridPoint> {};
