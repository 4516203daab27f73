#pragma once

#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// The duck block, version 20: maxTotal, maxOnBoard, ducks, receivers; goalId
// 1 or more sets the duck goal.
struct DuckMechBlockDataV20 final : Match3Core::IBlockData, GuidableTileBlockRecord {
    int Version() const override { return 20; }
    int GetMinRequiredVersion() const override { return 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"ducks", true, false}); }
    bool DeclaresLegacyGoal() const { return goalId >= 1; }
};

} // namespace Norvellan::Match3
