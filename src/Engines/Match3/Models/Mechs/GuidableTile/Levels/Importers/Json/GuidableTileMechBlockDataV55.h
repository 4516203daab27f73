#pragma once

#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// A guidable element's block, version 55: no goal of its own (the goal block
// holds them all from this version on).
struct GuidableTileMechBlockDataV55 final : Match3Core::IBlockData, GuidableTileBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"tiles", false, false}); }
};

} // namespace Norvellan::Match3
