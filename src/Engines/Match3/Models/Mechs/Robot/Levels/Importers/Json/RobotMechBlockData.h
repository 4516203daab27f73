#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of a robot block; each version reads the ones it has:
// maxBatteryOnBoard, batteries [{p, c}] (c below 1: no colour), roads [{c:
// cell indexes in walking order}].
struct RobotBlockRecord {
    struct BatteryData {
        int p = 0;
        int c = 0;
    };
    struct RoadData {
        std::vector<int> c;
    };

    int maxBatteryOnBoard = 0;
    std::vector<BatteryData> batteries;
    std::vector<RoadData> roads;
    int goalId = 0;
    int goal = 0;

    struct Fields {
        bool hasGoalId = false;
        bool hasGoal = false;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every battery and road cell inside the board area, no two batteries on
    // one cell, colours the engine's; else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    // One goal, every robot in all mode, when the block declares it.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

// Version 34: goalId above 0 sets the goal.
struct RobotMechBlockDataV34 final : Match3Core::IBlockData, RobotBlockRecord {
    int Version() const override { return 34; }
    int GetMinRequiredVersion() const override { return 34; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {true, false}); }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
};

// Version 44: goal (exactly 1) in place of goalId.
struct RobotMechBlockDataV44 final : Match3Core::IBlockData, RobotBlockRecord {
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return goal != 0 ? 44 : 34; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};

// Version 55: the goal moved to the goal block.
struct RobotMechBlockDataV55 final : Match3Core::IBlockData, RobotBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, false}); }
};

} // namespace Norvellan::Match3
