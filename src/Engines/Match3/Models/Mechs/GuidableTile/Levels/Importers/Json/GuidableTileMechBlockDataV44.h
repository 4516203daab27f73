#pragma once

#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// A guidable element's block, version 44: as version 36 with goal (exactly
// 1: the block sets the element's goal) in place of goalId.
struct GuidableTileMechBlockDataV44 final : Match3Core::IBlockData, GuidableTileBlockRecord {
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return goal != 0 ? 44 : 36; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"tiles", false, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};

} // namespace Norvellan::Match3
