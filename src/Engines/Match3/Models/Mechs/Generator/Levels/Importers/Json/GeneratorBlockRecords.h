#pragma once

#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLayout.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"

#include <string_view>

namespace Norvellan::Match3 {

// The small records the generator block versions share.

// A tile variant: {"m": parent mech id, "t": sub id}.
struct GeneratorTileData {
    int m = 0;
    int t = 0;

    Match3Core::TileVariant ToTileVariant() const { return {m, t}; }
};

// A generator layout: {"p": cell index into the board area, "d": direction id}.
struct GeneratorLayoutData {
    int p = 0;
    int d = 0;

    // Call Check first: "unknown dir id" for a direction id outside 0 to 8.
    GeneratorLayout ToLayout(const Match3Core::GridRect& boardArea) const;
    // Every generator needs a board cell and a direction: an index outside
    // the area or a direction id outside 0 to 8 is bad level data (loading
    // code 2), refused in the importer's name.
    void Check(std::string_view importerName, const Match3Core::GridRect& boardArea) const;
};

} // namespace Norvellan::Match3
