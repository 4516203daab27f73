#pragma once

#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// The key block, version 31: maxTotal, maxOnBoard, keys, receivers; goalId 1
// or more sets the key goal.
struct KeyMechBlockDataV31 final : Match3Core::IBlockData, GuidableTileBlockRecord {
    int Version() const override { return 31; }
    int GetMinRequiredVersion() const override { return 31; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"keys", true, false}); }
    bool DeclaresLegacyGoal() const { return goalId >= 1; }
};

} // namespace Norvellan::Match3
