#pragma once

#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// A guidable element's block, version 36: maxTotal, maxOnBoard, tiles,
// receivers, and goalId (1 or more: the block sets the element's goal).
struct GuidableTileMechBlockDataV36 final : Match3Core::IBlockData, GuidableTileBlockRecord {
    int Version() const override { return 36; }
    int GetMinRequiredVersion() const override { return 36; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"tiles", true, false}); }
    bool DeclaresLegacyGoal() const { return goalId >= 1; }
};

} // namespace Norvellan::Match3
