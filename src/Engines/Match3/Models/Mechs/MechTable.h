#pragma once

#include "Engines/Match3Core/Models/Mechs/MechPolicies.h"

#include <array>
#include <span>
#include <string_view>

namespace Norvellan::Match3 {

// The block versions a mech's importers read (at most six).
struct MechBlockVersions {
    int count = 0;
    std::array<int, 6> values{};

    constexpr bool Contains(int version) const
    {
        for (int i = 0; i < count; ++i)
            if (values[static_cast<std::size_t>(i)] == version)
                return true;
        return false;
    }
    constexpr std::span<const int> Values() const { return {values.data(), static_cast<std::size_t>(count)}; }
};

// An old block id that a mech still reads, with its versions.
struct MechLegacyBlock {
    std::string_view blockId;
    MechBlockVersions versions;
};

// What a mech puts on the board, or that it only brings rules.
enum class MechKind {
    // Round rules and flow: turns, gravity, matching, goals.
    Rule,
    // A booster and the actions it runs.
    Booster,
    // An element that sits in a cell's tile place and falls or stays there.
    Tile,
    // An element that locks or blocks its cell until it is broken.
    CellBlocker,
    // A layer over or under the tiles, or a board piece that shapes them.
    Cover,
    // An object spanning several cells.
    MultiCellObject,
};

// One row of the project's registry: what a mech's descriptor answers before
// and after its mech class exists. Rows are in registry order; the order, the
// ids and the names are stored values and never change.
struct MechTableRow {
    int id;
    std::string_view constant;
    std::string_view blockName;
    Match3Core::InLevelIncludingPolicy included;
    Match3Core::LevelDataImportingPolicy imported;
    MechKind kind;
    MechBlockVersions blockVersions;
    MechLegacyBlock legacyBlock;
    // Only the goal mech can do without its block (it gathers its goals from
    // the other blocks of older files).
    bool suppliesMissingBlock;
};

class MechTable {
public:
    // The project's 80 rows (registry rows 2 to 81; the board comes from the core).
    static std::span<const MechTableRow> Rows();
    // The row of that id, or null.
    static const MechTableRow* FindRow(int mechId);
};

} // namespace Norvellan::Match3
