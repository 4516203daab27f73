#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of a lollipop box block: boxes [{p cell index, l level, ic
// item colours (0 drawn, below 0 grey), pcl cells never aimed at, hpcl
// preferred cells}] and, in version 53, goal {m 1 all boxes or 2 c boxes, c}.
struct LollipopBoxBlockRecord {
    struct BoxData {
        int p = 0;
        int l = 0;
        std::vector<int> ic;
        std::vector<int> pcl;
        std::vector<int> hpcl;
    };
    struct GoalData {
        int m = 0;
        int c = 0;
    };

    std::vector<BoxData> boxes;
    GoalData goal;

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, bool hasGoal);
    // Every box and marked cell inside the board area, no two boxes on one
    // cell, item colours the engine's; else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

struct LollipopBoxMechBlockDataV53 final : Match3Core::IBlockData, LollipopBoxBlockRecord {
    int Version() const override { return 53; }
    int GetMinRequiredVersion() const override { return 53; }
    void ReadJsonText(std::string_view text) { ReadFields(text, true); }
    bool DeclaresLegacyGoal() const { return goal.m == 1 || goal.m == 2; }
};

// Version 55: the goal moved to the goal block.
struct LollipopBoxMechBlockDataV55 final : Match3Core::IBlockData, LollipopBoxBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, false); }
};

} // namespace Norvellan::Match3
