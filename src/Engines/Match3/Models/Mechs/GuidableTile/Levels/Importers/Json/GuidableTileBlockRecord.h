#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of a guidable element's block; each version and element reads
// the ones it has, and names its start tile list ("tiles", "keys", ...).
struct GuidableTileBlockRecord {
    int maxTotal = 0;
    int maxOnBoard = 0;
    // Cell indexes into the board area.
    std::vector<int> tiles;
    std::vector<int> receivers;
    // Legacy goal flags: "goalId" (a threshold) or "goal" (exactly 1).
    int goalId = 0;
    int goal = 0;

    struct Fields {
        std::string_view tilesKey = "tiles";
        bool hasGoalId = false;
        bool hasGoal = false;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every index inside the board area, else loading code 2 naming the importer.
    void CheckCells(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    static std::vector<Match3Core::GridCell> CellsOf(const std::vector<int>& indexes,
                                                     const Match3Core::GridRect& boardArea);
    // One goal of maxTotal tiles, in all mode when every tile is placed at
    // the start, when the block declares it.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

} // namespace Norvellan::Match3
