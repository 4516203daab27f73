#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of a TV block; each version reads the ones it has: tvs [{p
// top-left cell index, m and t the inner tile variant, c its count, pcl
// cells never aimed at, hpcl preferred cells}], goal (1: the block sets the goal).
struct TvBlockRecord {
    struct TvData {
        int p = 0;
        int m = 0;
        int t = 0;
        int c = 0;
        std::vector<int> pcl;
        std::vector<int> hpcl;
    };

    std::vector<TvData> tvs;
    int goal = 0;

    struct Fields {
        bool hasMarks = false;
        bool hasGoal = false;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every TV wholly inside the board area, no two on one cell, every
    // marked cell inside the area; else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    bool HasMarks() const;
    // One goal, every TV in all mode, when the block declares it.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

struct TvMechBlockDataV46 final : Match3Core::IBlockData, TvBlockRecord {
    int Version() const override { return 46; }
    int GetMinRequiredVersion() const override { return 46; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};

// Version 48: the target marks.
struct TvMechBlockDataV48 final : Match3Core::IBlockData, TvBlockRecord {
    int Version() const override { return 48; }
    int GetMinRequiredVersion() const override { return HasMarks() ? 48 : 46; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {true, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};

// Version 55: the goal moved to the goal block.
struct TvMechBlockDataV55 final : Match3Core::IBlockData, TvBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {true, false}); }
};

} // namespace Norvellan::Match3
