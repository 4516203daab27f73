#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace Norvellan::Match3Core {

struct GridPoint;
struct GridNode;
struct GridCell;

// A line orientation: none, horizontal or vertical. The ids are written into
// level files and replays and never change. A value type compared by id.
class GridOrient {
public:
    static const GridOrient NONE;
    static const GridOrient HOR;
    static const GridOrient VER;

    constexpr GridOrient() = default;

    constexpr int Id() const { return _id; }
    constexpr std::string_view Name() const
    {
        constexpr std::string_view NAMES[3] = {"none", "hor", "ver"};
        return NAMES[_id];
    }
    // The unit step along the orientation.
    constexpr int RowCoef() const { return _id == VER_ID ? 1 : 0; }
    constexpr int ColCoef() const { return _id == HOR_ID ? 1 : 0; }
    constexpr GridOrient OrthoOrient() const
    {
        return GridOrient(_id == HOR_ID ? VER_ID : (_id == VER_ID ? HOR_ID : NONE_ID));
    }
    std::string ToString() const { return std::string(Name()); }

    // 1 gives HOR, 2 gives VER, anything else NONE.
    static constexpr GridOrient FromId(int id) { return GridOrient(id == HOR_ID ? HOR_ID : (id == VER_ID ? VER_ID : NONE_ID)); }
    // HOR, VER, then NONE only when asked for.
    static constexpr std::span<const GridOrient> EnumerateOrients(bool includeNone);

    // HOR when the rows are equal and the columns differ, VER for the
    // opposite, NONE for equal places and places on a slant.
    static constexpr GridOrient From(const GridPoint& point1, const GridPoint& point2);
    static constexpr GridOrient From(const GridNode& node1, const GridNode& node2);
    static constexpr GridOrient From(const GridCell& cell1, const GridCell& cell2);

    friend constexpr bool operator==(const GridOrient& a, const GridOrient& b) = default;

private:
    static constexpr std::uint8_t NONE_ID = 0;
    static constexpr std::uint8_t HOR_ID = 1;
    static constexpr std::uint8_t VER_ID = 2;

    constexpr explicit GridOrient(std::uint8_t id) : _id(id) {}

    template <class TPlace>
    static constexpr GridOrient FromPlaces(const TPlace& a, const TPlace& b)
    {
        if (a.row == b.row && a.col != b.col)
            return GridOrient(HOR_ID);
        if (a.col == b.col && a.row != b.row)
            return GridOrient(VER_ID);
        return GridOrient(NONE_ID);
    }

    static const std::array<GridOrient, 3> ENUMERATION_ORDER;

    std::uint8_t _id = NONE_ID;
};

inline constexpr GridOrient GridOrient::NONE{GridOrient::NONE_ID};
inline constexpr GridOrient GridOrient::HOR{GridOrient::HOR_ID};
inline constexpr GridOrient GridOrient::VER{GridOrient::VER_ID};
inline constexpr std::array<GridOrient, 3> GridOrient::ENUMERATION_ORDER = {GridOrient::HOR, GridOrient::VER, GridOrient::NONE};

constexpr std::span<const GridOrient> GridOrient::EnumerateOrients(bool includeNone)
{
    return std::span<const GridOrient>(ENUMERATION_ORDER.data(), includeNone ? 3 : 2);
}

std::ostream& operator<<(std::ostream& out, const GridOrient& orient);

} // namespace Norvellan::Match3Core

template <>
struct std::hash<Norvellan::Match3Core::GridOrient> {
    std::size_t operator()(const Norvellan::Match3Core::GridOrient& orient) const noexcept
    {
        return static_cast<std::size_t>(orient.Id());
    }
};
