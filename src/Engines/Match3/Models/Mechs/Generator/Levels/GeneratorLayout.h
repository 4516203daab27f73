#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"

#include <cstdint>
#include <functional>

namespace Norvellan::Match3 {

// Where a generator stands and which way it feeds its cell: DOWN for one
// above the cell, any other direction for one below it.
struct GeneratorLayout {
    Match3Core::GridCell Pos;
    Match3Core::GridDir Dir = Match3Core::GridDir::DOWN;

    constexpr std::int32_t GetHashCode() const
    {
        return Pos.GetHashCode() ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(Dir.Id()) << 6);
    }

    friend constexpr bool operator==(const GeneratorLayout& a, const GeneratorLayout& b)
    {
        return a.Pos == b.Pos && a.Dir == b.Dir;
    }
};

} // namespace Norvellan::Match3

template <>
struct std::hash<Norvellan::Match3::GeneratorLayout> {
    std::size_t operator()(const Norvellan::Match3::GeneratorLayout& value) const noexcept
    {
        return static_cast<std::uint32_t>(value.GetHashCode());
    }
};
