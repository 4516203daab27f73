#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Norvellan::Match3Core {

// The name of a kind of tile, independent of any tile object: the mech id of
// its kind and the variant within that kind (a colour, a level, a shape).
struct TileVariant {
    int ParentMechId = 0;
    int SubId = 0;

    constexpr TileVariant() = default;
    constexpr TileVariant(int parentMechId, int subId) : ParentMechId(parentMechId), SubId(subId) {}

    constexpr std::int32_t GetHashCode() const
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(SubId)
                                         ^ (static_cast<std::uint32_t>(ParentMechId) << 6));
    }

    // "{mech name}.{sub id}", e.g. "water.2"; an id the engine does not know
    // shows as its number ("13.2").
    std::string ToString() const;

    friend constexpr bool operator==(const TileVariant& a, const TileVariant& b) = default;
};

} // namespace Norvellan::Match3Core

template <>
struct std::hash<Norvellan::Match3Core::TileVariant> {
    std::size_t operator()(const Norvellan::Match3Core::TileVariant& value) const noexcept
    {
        return static_cast<std::uint32_t>(value.GetHashCode());
    }
};
