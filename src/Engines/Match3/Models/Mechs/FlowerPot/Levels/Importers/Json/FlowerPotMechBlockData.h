#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of a flower-pot block; each version reads the ones it has:
// maxPotOnBoard, pots [{p, c}] (c below 1: no colour), shelves [{p1, p2, g}].
struct FlowerPotBlockRecord {
    struct PotData {
        int p = 0;
        int c = 0;
    };
    struct ShelfData {
        int p1 = 0;
        int p2 = 0;
        int g = 0;
    };

    int maxPotOnBoard = 0;
    std::vector<PotData> pots;
    std::vector<ShelfData> shelves;
    int goalId = 0;
    int goal = 0;

    struct Fields {
        bool hasGroups = false;
        bool hasGoalId = false;
        bool hasGoal = false;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every shelf and pot inside the board area, no two shelves on one cell
    // and no two pots either; else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    // One goal, every shelf in all mode, when the block declares it.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

// Version 37: no groups (the shelves take 1, 2, 3 ... in level order); goalId above 0 sets the goal.
struct FlowerPotMechBlockDataV37 final : Match3Core::IBlockData, FlowerPotBlockRecord {
    int Version() const override { return 37; }
    int GetMinRequiredVersion() const override { return 37; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, true, false}); }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
    bool NumbersGroups() const { return true; }
};

// Version 42: the shelves carry their groups.
struct FlowerPotMechBlockDataV42 final : Match3Core::IBlockData, FlowerPotBlockRecord {
    int Version() const override { return 42; }
    int GetMinRequiredVersion() const override { return 42; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {true, true, false}); }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
    bool NumbersGroups() const { return false; }
};

// Version 44: goal (exactly 1) in place of goalId.
struct FlowerPotMechBlockDataV44 final : Match3Core::IBlockData, FlowerPotBlockRecord {
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return goal != 0 ? 44 : 42; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {true, false, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
    bool NumbersGroups() const { return false; }
};

// Version 55: the goal moved to the goal block.
struct FlowerPotMechBlockDataV55 final : Match3Core::IBlockData, FlowerPotBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {true, false, false}); }
    bool NumbersGroups() const { return false; }
};

} // namespace Norvellan::Match3
