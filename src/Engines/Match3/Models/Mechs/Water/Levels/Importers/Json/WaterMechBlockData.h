#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of a water block; each version reads the ones it has.
struct WaterBlockRecord {
    // How a version stores a tile's water direction in d.
    enum class DirCoding {
        // No d: every tile is a can.
        AllCans,
        // 0 a can, anything else a sponge.
        ZeroIsCan,
        // A direction id: 4 (up) a can, 2 (down) a sponge.
        DirId,
    };

    struct TileData {
        // A cell index into the board area.
        int p = 0;
        // Below 1: no colour.
        int c = 0;
        int d = 0;
    };

    bool on = false;
    int maxCansOnBoard = 0;
    int maxSpongesOnBoard = 0;
    std::vector<TileData> tiles;
    int row = 0;
    int goalId = 0;
    int goal = 0;
    int goalDir = 0;

    struct Fields {
        // "cans" in version 20, "tiles" later.
        std::string_view tilesKey = "tiles";
        bool hasSponges = true;
        bool hasGoalId = false;
        bool hasGoal = false;
        bool hasGoalDir = false;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every cell inside the board area and every colour one of the engine's;
    // with direction ids, every tile's d (and a declared goal's goalDir) up
    // or down, else "invalid water dir". Failures have loading code 2.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea, DirCoding coding,
               bool declaresGoal) const;
    // UP for a can, DOWN for a sponge, as the coding reads d.
    static Match3Core::GridDir TileDir(const TileData& tile, DirCoding coding);
    // The goal in all mode (its count comes from the board) with the sub id of
    // its direction, when declared.
    static std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared, Match3Core::GridDir dir);
};

// Version 20: cans only, under "cans"; goalId above 0 sets the up goal.
struct WaterMechBlockDataV20 : Match3Core::IBlockData, WaterBlockRecord {
    static constexpr DirCoding CODING = DirCoding::AllCans;
    int Version() const override { return 20; }
    int GetMinRequiredVersion() const override { return 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"cans", false, true, false, false}); }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
    Match3Core::GridDir LegacyGoalDir() const { return Match3Core::GridDir::UP; }
};

// Version 21: sponges beside cans (d 0 a can); goalId above 0 sets the goal,
// up for goalDir 0 and down otherwise.
struct WaterMechBlockDataV21 : Match3Core::IBlockData, WaterBlockRecord {
    static constexpr DirCoding CODING = DirCoding::ZeroIsCan;
    int Version() const override { return 21; }
    int GetMinRequiredVersion() const override { return !tiles.empty() || (goalId > 0 && goalDir != 0) ? 21 : 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"tiles", true, true, false, true}); }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
    Match3Core::GridDir LegacyGoalDir() const { return goalDir == 0 ? Match3Core::GridDir::UP : Match3Core::GridDir::DOWN; }
};

// Version 44: as 21 with goal (exactly 1 sets the goal) in place of goalId.
struct WaterMechBlockDataV44 : Match3Core::IBlockData, WaterBlockRecord {
    static constexpr DirCoding CODING = DirCoding::ZeroIsCan;
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return goal != 0 ? 44 : (!tiles.empty() ? 21 : 20); }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"tiles", true, false, true, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
    Match3Core::GridDir LegacyGoalDir() const { return goalDir == 0 ? Match3Core::GridDir::UP : Match3Core::GridDir::DOWN; }
};

// Version 52: the keys of 44, with d and goalDir direction ids.
struct WaterMechBlockDataV52 : Match3Core::IBlockData, WaterBlockRecord {
    static constexpr DirCoding CODING = DirCoding::DirId;
    int Version() const override { return 52; }
    int GetMinRequiredVersion() const override { return goal != 0 || !tiles.empty() ? 52 : 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"tiles", true, false, true, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
    // Checked at import to be up or down when the goal is declared.
    Match3Core::GridDir LegacyGoalDir() const { return Match3Core::GridDir::FromId(goalDir); }
};

// Version 55: as 52 with the goal moved to the goal block.
struct WaterMechBlockDataV55 : Match3Core::IBlockData, WaterBlockRecord {
    static constexpr DirCoding CODING = DirCoding::DirId;
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"tiles", true, false, false, false}); }
    bool DeclaresLegacyGoal() const { return false; }
    Match3Core::GridDir LegacyGoalDir() const { return Match3Core::GridDir::UP; }
};

} // namespace Norvellan::Match3
