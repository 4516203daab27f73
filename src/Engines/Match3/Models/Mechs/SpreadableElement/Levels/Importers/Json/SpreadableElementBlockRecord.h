#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of the bush and foliage blocks; each version reads the ones it has.
struct SpreadableElementBlockRecord {
    struct Element {
        int p = 0;
        int l = 0;
    };
    // "bushes" records, or the foliage's plain "elements" indexes at level 1.
    std::vector<Element> elements;
    // The old weak bushes: level-1 bushes after the others, outside the legacy goal.
    std::vector<int> weakBushes;
    // Legacy goal flags: "goalId" above 0, or "goal" exactly 1.
    int goalId = 0;
    int goal = 0;

    struct Fields {
        bool bushes = true;
        bool hasWeakBushes = false;
        bool hasGoalId = false;
        bool hasGoal = false;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    bool DeclaresLegacyGoal() const { return goalId > 0 || goal == 1; }
    // One goal over the listed elements in all mode, when declared.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals() const;
};

// A record of one block version. MIN_VERSION is its required version, raised
// to GOAL_VERSION when a "goal" is set (0: never); the flags are its Fields.
template <int VERSION, int MIN_VERSION, int GOAL_VERSION, bool BUSHES, bool HAS_WEAK_BUSHES, bool HAS_GOAL_ID,
          bool HAS_GOAL>
struct SpreadableElementBlockData final : Match3Core::IBlockData, SpreadableElementBlockRecord {
    int Version() const override { return VERSION; }
    int GetMinRequiredVersion() const override { return GOAL_VERSION != 0 && goal != 0 ? GOAL_VERSION : MIN_VERSION; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {BUSHES, HAS_WEAK_BUSHES, HAS_GOAL_ID, HAS_GOAL}); }
};

using BushMechBlockDataV41 = SpreadableElementBlockData<41, 41, 0, true, true, true, false>;
using BushMechBlockDataV43 = SpreadableElementBlockData<43, 41, 0, true, false, true, false>;
using BushMechBlockDataV44 = SpreadableElementBlockData<44, 41, 44, true, false, false, true>;
using BushMechBlockDataV55 = SpreadableElementBlockData<55, 55, 0, true, false, false, false>;
using FoliageMechBlockDataV43 = SpreadableElementBlockData<43, 43, 0, false, false, true, false>;
using FoliageMechBlockDataV44 = SpreadableElementBlockData<44, 43, 44, false, false, false, true>;
using FoliageMechBlockDataV55 = SpreadableElementBlockData<55, 55, 0, false, false, false, false>;

} // namespace Norvellan::Match3
