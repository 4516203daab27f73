#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/BoostTileBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The "line" block: {"tiles": [{"p": index, "o": orientation id}, ...]} and,
// from VERSION 50 on, "gen". Absent keys read as empty and 0. ReadJsonText
// raises LevelFormatError.
template <int VERSION>
struct LineMechBlockData final : Match3Core::IBlockData {
    struct TileData {
        int p = 0;
        int o = 0;
    };

    std::vector<TileData> tiles;
    int gen = 0;

    int Version() const override { return VERSION; }
    int GetMinRequiredVersion() const override { return BoostTileBlockData::MinRequiredVersion(!tiles.empty(), gen); }
    void ReadJsonText(std::string_view text);
};

using LineMechBlockDataV20 = LineMechBlockData<20>;
using LineMechBlockDataV50 = LineMechBlockData<50>;

extern template struct LineMechBlockData<20>;
extern template struct LineMechBlockData<50>;

} // namespace Norvellan::Match3
