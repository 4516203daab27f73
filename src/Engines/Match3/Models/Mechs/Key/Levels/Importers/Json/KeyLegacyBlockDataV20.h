#pragma once

#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// The old "mech:rune" block, version 20: maxTotal, maxOnBoard, runes,
// receivers; goalId 2 or more sets the key goal.
struct KeyLegacyBlockDataV20 final : Match3Core::IBlockData, GuidableTileBlockRecord {
    int Version() const override { return 20; }
    int GetMinRequiredVersion() const override { return 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"runes", true, false}); }
    bool DeclaresLegacyGoal() const { return goalId >= 2; }
};

} // namespace Norvellan::Match3
