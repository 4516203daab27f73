#pragma once

#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of the parquet blocks; each version reads the ones it has.
struct ParquetMechBlockRecord {
    // Cell indexes into the board area.
    std::vector<int> parquetCells;
    // Legacy goal flags: "goalId" above 0 (version 27) or "goal" exactly 1 (44).
    int goalId = 0;
    int goal = 0;

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, bool hasGoalId, bool hasGoal);
};

struct ParquetMechBlockDataV27 final : Match3Core::IBlockData, ParquetMechBlockRecord {
    int Version() const override { return 27; }
    int GetMinRequiredVersion() const override { return 27; }
    void ReadJsonText(std::string_view text) { ReadFields(text, true, false); }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
};

struct ParquetMechBlockDataV44 final : Match3Core::IBlockData, ParquetMechBlockRecord {
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return goal != 0 ? 44 : 27; }
    void ReadJsonText(std::string_view text) { ReadFields(text, false, true); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};

struct ParquetMechBlockDataV55 final : Match3Core::IBlockData, ParquetMechBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, false, false); }
    bool DeclaresLegacyGoal() const { return false; }
};

} // namespace Norvellan::Match3
