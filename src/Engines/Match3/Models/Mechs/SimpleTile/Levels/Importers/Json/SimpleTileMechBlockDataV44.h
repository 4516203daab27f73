#pragma once

#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// The simple tile block, version 44: tiles, noTiles and legacy goals {cnt, clr}.
struct SimpleTileMechBlockDataV44 final : Match3Core::IBlockData, SimpleTileBlockRecord {
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return !goals.empty() ? 44 : (!tiles.empty() || !noTiles.empty() ? 20 : 0); }
    void ReadJsonText(std::string_view text) { ReadFields(text, true); }
};

} // namespace Norvellan::Match3
