#pragma once

#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of the boost tile goal block; each version reads what it has.
struct BoostTileGoalBlockRecord {
    struct GoalData {
        // Stored by version 38 only; nothing reads it.
        int id = 0;
        int cnt = 0;
        // The boost tile mech id the goal counts, 0 for any boost tile.
        int m = 0;
    };

    std::vector<GoalData> goals;

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, bool hasGoals, bool hasGoalIds);
};

// Version 38: goals {id, cnt, m}.
struct BoostTileGoalMechBlockDataV38 final : Match3Core::IBlockData, BoostTileGoalBlockRecord {
    int Version() const override { return 38; }
    int GetMinRequiredVersion() const override { return 38; }
    void ReadJsonText(std::string_view text) { ReadFields(text, true, true); }
};

// Version 44: goals {cnt, m}.
struct BoostTileGoalMechBlockDataV44 final : Match3Core::IBlockData, BoostTileGoalBlockRecord {
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return 44; }
    void ReadJsonText(std::string_view text) { ReadFields(text, true, false); }
};

// Version 55: no fields; the goals live in the goal block.
struct BoostTileGoalMechBlockDataV55 final : Match3Core::IBlockData, BoostTileGoalBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, false, false); }
};

} // namespace Norvellan::Match3
