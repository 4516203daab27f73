#pragma once

#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// The simple tile block, version 20: tiles, noTiles and legacy goals {id, cnt, clr}.
struct SimpleTileMechBlockDataV20 final : Match3Core::IBlockData, SimpleTileBlockRecord {
    int Version() const override { return 20; }
    int GetMinRequiredVersion() const override { return !tiles.empty() || !noTiles.empty() || !goals.empty() ? 20 : 0; }
    void ReadJsonText(std::string_view text) { ReadFields(text, true); }
};

} // namespace Norvellan::Match3
