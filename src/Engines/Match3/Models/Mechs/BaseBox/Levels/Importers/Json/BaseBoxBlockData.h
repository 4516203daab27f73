#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// One box of a block: p the cell index, l the level, c (colour boxes) the
// colour, 0 for one drawn at post-load.
struct BoxData {
    int p = 0;
    int l = 0;
    int c = 0;
};

// The fields of the box and colour-box blocks; each version reads the ones it has.
struct BaseBoxBlockRecord {
    std::vector<BoxData> boxes;
    int goalId = 0;
    int goal = 0;

    struct Fields {
        bool hasColor = false;
        bool hasGoalId = false;
        bool hasGoal = false;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every cell inside the board area, and every colour 0 or one of the
    // engine's, else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    // One goal over every box in all mode, when the block declares it.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

struct BoxMechBlockDataV20 final : Match3Core::IBlockData, BaseBoxBlockRecord {
    int Version() const override { return 20; }
    int GetMinRequiredVersion() const override { return 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {}); }
    bool DeclaresLegacyGoal() const { return false; }
};

// Version 30: goalId 1 or more sets the goal.
struct BoxMechBlockDataV30 final : Match3Core::IBlockData, BaseBoxBlockRecord {
    int Version() const override { return 30; }
    int GetMinRequiredVersion() const override { return goalId >= 1 ? 30 : 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, true, false}); }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
};

// Version 44: goal (exactly 1) in place of goalId.
struct BoxMechBlockDataV44 final : Match3Core::IBlockData, BaseBoxBlockRecord {
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return goal != 0 ? 44 : 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, false, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};

// Version 55: the goal moved to the goal block.
struct BoxMechBlockDataV55 final : Match3Core::IBlockData, BaseBoxBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {}); }
};

struct ColorBoxMechBlockDataV84 final : Match3Core::IBlockData, BaseBoxBlockRecord {
    int Version() const override { return 84; }
    int GetMinRequiredVersion() const override { return 84; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {true, false, false}); }
};

} // namespace Norvellan::Match3
