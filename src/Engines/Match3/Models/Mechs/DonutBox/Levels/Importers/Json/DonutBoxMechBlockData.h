#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3/Models/Mechs/SquareObject/Levels/Importers/Json/SquareBlockData.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of a donut-box block; each version reads the ones it has.
// Before version 73 boxes are plain cell indexes of level-1 boxes and the
// round's donuts are exactly those inside them.
struct DonutBoxBlockRecord {
    std::vector<SquareBlockData> boxes;
    int goalId = 0;
    int goal = 0;
    int maxTotal = 0;
    int maxOnBoard = 0;
    std::vector<int> donuts;

    struct Fields {
        bool levelledBoxes = false;
        bool hasGoalId = false;
        bool hasGoal = false;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every box wholly and every donut inside the board area, no two on one
    // cell; else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    // One goal of the donuts in every box, in all mode, when declared.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
    int DonutsInBoxes() const;
};

// Version 20: goalId above 0 sets the goal.
struct DonutBoxMechBlockDataV20 final : Match3Core::IBlockData, DonutBoxBlockRecord {
    int Version() const override { return 20; }
    int GetMinRequiredVersion() const override { return 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, true, false}); }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
};

// Version 44: goal (exactly 1) in place of goalId.
struct DonutBoxMechBlockDataV44 final : Match3Core::IBlockData, DonutBoxBlockRecord {
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return goal != 0 ? 44 : 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, false, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};

// Version 55: the goal moved to the goal block.
struct DonutBoxMechBlockDataV55 final : Match3Core::IBlockData, DonutBoxBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, false, false}); }
};

// Version 73: boxes [{p, l}], maxTotal, maxOnBoard and the donuts placed at the start.
struct DonutBoxMechBlockDataV73 final : Match3Core::IBlockData, DonutBoxBlockRecord {
    int Version() const override { return 73; }
    int GetMinRequiredVersion() const override { return 73; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {true, false, false}); }
};

} // namespace Norvellan::Match3
