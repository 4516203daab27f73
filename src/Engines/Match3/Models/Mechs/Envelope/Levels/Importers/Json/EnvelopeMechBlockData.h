#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// One envelope box of a block: p the cell index, clrs its envelopes' colours
// bottom first (0: none given).
struct EnvelopeBoxData {
    int p = 0;
    std::vector<int> clrs;
};

// The fields of an envelope block; each version reads the ones it has.
struct EnvelopeBlockRecord {
    std::vector<EnvelopeBoxData> boxes;
    int goalId = 0;
    int goal = 0;
    int altMode = 0;

    struct Fields {
        bool hasGoalId = false;
        bool hasGoal = false;
        bool hasAltMode = false;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every cell inside the board area, every box with an envelope and every
    // colour 0 or one of the engine's, else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    // One goal over every envelope in all mode, when the block declares it.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

// Version 39: goalId above 0 sets the goal.
struct EnvelopeMechBlockDataV39 final : Match3Core::IBlockData, EnvelopeBlockRecord {
    int Version() const override { return 39; }
    int GetMinRequiredVersion() const override { return 39; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {true, false, false}); }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
};

// Version 44: goal (exactly 1) in place of goalId.
struct EnvelopeMechBlockDataV44 final : Match3Core::IBlockData, EnvelopeBlockRecord {
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return goal != 0 ? 44 : 39; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, true, false}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};

// Version 55: the goal moved to the goal block.
struct EnvelopeMechBlockDataV55 final : Match3Core::IBlockData, EnvelopeBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {}); }
};

// Version 73: the alternative mode.
struct EnvelopeMechBlockDataV73 final : Match3Core::IBlockData, EnvelopeBlockRecord {
    int Version() const override { return 73; }
    int GetMinRequiredVersion() const override { return altMode != 0 ? 73 : 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, false, true}); }
};

} // namespace Norvellan::Match3
