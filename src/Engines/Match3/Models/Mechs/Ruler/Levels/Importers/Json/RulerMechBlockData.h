#pragma once

#include "Engines/Match3/Models/Mechs/Strip/Levels/Importers/Json/StripBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// The fields every ruler block version shares: rulers [{p, d, l, v}]; a
// ruler under 2 cells does not load.
struct RulerBlockRecord : StripBlockRecord {
    static constexpr int MIN_LENGTH = 2;

    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
    {
        StripBlockRecord::Check(importerName, boardArea, "Ruler", MIN_LENGTH);
    }
};

// Version 42: goalId above 0 asks for the legacy goal.
struct RulerMechBlockDataV42 final : Match3Core::IBlockData, RulerBlockRecord {
    int Version() const override { return 42; }
    int GetMinRequiredVersion() const override { return 42; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"rulers", false, true, false}); }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
};

// Version 44: goal (exactly 1) in place of goalId.
struct RulerMechBlockDataV44 final : Match3Core::IBlockData, RulerBlockRecord {
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return goal != 0 ? 44 : 42; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"rulers", false, false, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};

// Version 55: the goal moved to the goal block.
struct RulerMechBlockDataV55 final : Match3Core::IBlockData, RulerBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"rulers", false, false, false}); }
};

} // namespace Norvellan::Match3
