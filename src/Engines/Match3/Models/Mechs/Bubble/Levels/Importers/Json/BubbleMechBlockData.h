#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of a bubble block; each version reads the ones it has.
struct BubbleBlockRecord {
    int maxTotal = 0;
    int maxOnBoard = 0;
    float genProb = 0.0f;
    // Cell indexes into the board area.
    std::vector<int> bubbles;
    int goalId = 0;
    int goal = 0;

    struct Fields {
        bool hasGenProb = false;
        bool hasGoalId = false;
        bool hasGoal = false;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every index inside the board area, else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    // The bubbles to pop, in all mode when every one is placed by the level,
    // when the block declares its goal.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

// Version 20: the generators' bubble probability, and goalId above 0 sets the goal.
struct BubbleMechBlockDataV20 final : Match3Core::IBlockData, BubbleBlockRecord {
    int Version() const override { return 20; }
    int GetMinRequiredVersion() const override { return 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {true, true, false}); }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
    float GlobalGenerationProbability() const { return genProb; }
};

// Version 44: as 20 with goal (exactly 1 sets the goal) in place of goalId.
struct BubbleMechBlockDataV44 final : Match3Core::IBlockData, BubbleBlockRecord {
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return goal != 0 ? 44 : 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {true, false, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
    float GlobalGenerationProbability() const { return genProb; }
};

// Version 50: the probability moved to the generator block.
struct BubbleMechBlockDataV50 final : Match3Core::IBlockData, BubbleBlockRecord {
    int Version() const override { return 50; }
    int GetMinRequiredVersion() const override { return 50; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, false, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
    float GlobalGenerationProbability() const { return 0.0f; }
};

// Version 55: the goal moved to the goal block.
struct BubbleMechBlockDataV55 final : Match3Core::IBlockData, BubbleBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, false, false}); }
    bool DeclaresLegacyGoal() const { return false; }
    float GlobalGenerationProbability() const { return 0.0f; }
};

} // namespace Norvellan::Match3
