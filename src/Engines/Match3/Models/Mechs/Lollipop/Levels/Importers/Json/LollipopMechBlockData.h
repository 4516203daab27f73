#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// One lollipop of a block: p the cell index, c below 0 grey, 0 coloured by
// the painter, above 0 that colour.
struct LollipopData {
    int p = 0;
    int c = 0;
};

// The fields of a lollipop block; each version reads the ones it has.
struct LollipopBlockRecord {
    int maxTotal = 0;
    int maxOnBoard = 0;
    int goalCount = 0;
    std::vector<LollipopData> lollipops;
    int goalId = 0;
    int goal = 0;
    bool isGoalAll = false;

    struct Fields {
        bool hasGoalId = false;
        bool hasGoal = false;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every cell inside the board area and every colour one of the engine's,
    // else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    // One goal when the block declares it: every placed lollipop in all
    // mode, else goalCount of them.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

// Version 35: goalId 1 or more sets the goal.
struct LollipopMechBlockDataV35 final : Match3Core::IBlockData, LollipopBlockRecord {
    int Version() const override { return 35; }
    int GetMinRequiredVersion() const override { return 35; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {true, false}); }
    bool DeclaresLegacyGoal() const { return goalId >= 1; }
};

// Version 44: goal (exactly 1) in place of goalId.
struct LollipopMechBlockDataV44 final : Match3Core::IBlockData, LollipopBlockRecord {
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return goal != 0 ? 44 : 35; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};

// Version 55: the goal moved to the goal block.
struct LollipopMechBlockDataV55 final : Match3Core::IBlockData, LollipopBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, false}); }
};

} // namespace Norvellan::Match3
