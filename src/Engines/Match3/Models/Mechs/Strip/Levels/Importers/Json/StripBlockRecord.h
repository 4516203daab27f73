#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of a strip block: strips [{p head cell index, d direction id
// (1 right, 2 down, 3 left, 4 up), l length, v look, c colour}] under the
// element's own key, and the legacy goal fields goalId and goal.
struct StripBlockRecord {
    struct StripData {
        int p = 0;
        int d = 0;
        int l = 0;
        int v = 0;
        int c = 0;
    };
    struct Fields {
        std::string_view stripsKey;
        bool hasColor = false;
        bool hasGoalId = false;
        bool hasGoal = false;
    };

    std::vector<StripData> strips;
    int goalId = 0;
    int goal = 0;

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every strip in a main direction, at least minLength long, wholly inside
    // the board area, and no two on one cell; else loading code 2 naming the
    // importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea, std::string_view kind,
               int minLength) const;
    // One goal for every strip, in all mode, when the block declares it.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

} // namespace Norvellan::Match3
