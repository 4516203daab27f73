#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// One gift of a block: p the cell index, l the level, f the flower mode
// (0 none, 1 a flower, 2 a candidate; version 29 has only true and false).
struct GiftData {
    int p = 0;
    int l = 0;
    int f = 0;
};

// The fields of a gift block; each version reads the ones it has.
struct GiftBlockRecord {
    std::vector<GiftData> gifts;
    int goalId = 0;
    int goal = 0;
    int goalCount = 0;
    bool isGoalAll = false;

    struct Fields {
        bool boolFlower = false;
        bool hasGoalId = false;
        bool hasGoal = false;
        bool hasGoalCount = false;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every cell inside the board area and every flower mode one of the
    // three, else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    // One flower goal when the block declares it: every placed flower in
    // all mode, else goalCount of them.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

// Version 29: goalId above 0 sets a goal over every placed flower.
struct GiftMechBlockDataV29 final : Match3Core::IBlockData, GiftBlockRecord {
    int Version() const override { return 29; }
    int GetMinRequiredVersion() const override { return 29; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {true, true, false, false}); }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
};

// Version 42: candidates, and a goal of goalCount flowers unless isGoalAll.
struct GiftMechBlockDataV42 final : Match3Core::IBlockData, GiftBlockRecord {
    int Version() const override { return 42; }
    int GetMinRequiredVersion() const override { return 42; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, true, false, true}); }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
};

// Version 44: goal (exactly 1) in place of goalId.
struct GiftMechBlockDataV44 final : Match3Core::IBlockData, GiftBlockRecord {
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return goal != 0 ? 44 : 42; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, false, true, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};

// Version 55: the goal moved to the goal block.
struct GiftMechBlockDataV55 final : Match3Core::IBlockData, GiftBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {}); }
};

} // namespace Norvellan::Match3
