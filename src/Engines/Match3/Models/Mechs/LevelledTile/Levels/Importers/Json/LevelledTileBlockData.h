#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// One tile of a levelled tile block: p the cell index, l the level, c the
// colour of a coloured element (below 1 none).
struct LevelledTileData {
    int p = 0;
    int l = 0;
    int c = 0;
};

// The fields of a levelled tile block; each version reads the ones it has.
struct LevelledTileBlockRecord {
    int maxTotal = 0;
    int maxOnBoard = 0;
    int goalCount = 0;
    std::vector<LevelledTileData> items;
    int goalId = 0;
    int goal = 0;
    bool isGoalAll = false;
    // Film reel version 54: the goal as a record (m the mode, c the count).
    int goalMode = 0;
    int goalRecordCount = 0;
    int altMode = 0;

    struct Fields {
        const char* itemsKey;
        bool hasGoalId = false;
        bool hasIsGoalAll = false;
        bool hasGoal = false;
        bool hasGoalRecord = false;
        bool hasAltMode = false;
        bool hasColor = false;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every cell inside the board area, every level from 1 to maxLevel and
    // every colour one of the engine's, else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea, int maxLevel) const;
    // One goal when declared: every placed tile in all mode, else goalCount.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> AllOrCountGoal(bool declared) const;
};

// Records of one element; MAX_LEVEL bounds the levels they may hold.
template <int VERSION, int MAX_LEVEL>
struct LevelledTileBlockDataBase : Match3Core::IBlockData, LevelledTileBlockRecord {
    int Version() const override { return VERSION; }
    int GetMinRequiredVersion() const override { return VERSION; }
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
    {
        LevelledTileBlockRecord::Check(importerName, boardArea, MAX_LEVEL);
    }
};

inline constexpr int COOKIE_BLOCK_MAX_LEVEL = 2;
inline constexpr int CUP_BLOCK_MAX_LEVEL = 3;
inline constexpr int COCONUT_BLOCK_MAX_LEVEL = 3;
inline constexpr int FILM_REEL_BLOCK_MAX_LEVEL = 3;
inline constexpr int BOBBIN_BLOCK_MAX_LEVEL = 4;
inline constexpr int JELLY_BLOCK_MAX_LEVEL = 2;

// Cookie version 20: goalId 1 or more sets the goal of goalCount cookies,
// in all mode when that is every placed one.
struct CookieMechBlockDataV20 final : LevelledTileBlockDataBase<20, COOKIE_BLOCK_MAX_LEVEL> {
    void ReadJsonText(std::string_view text) { ReadFields(text, {"cookies", true}); }
    bool DeclaresLegacyGoal() const { return goalId >= 1; }
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

// Cookie version 28: isGoalAll asks for every placed cookie.
struct CookieMechBlockDataV28 final : LevelledTileBlockDataBase<28, COOKIE_BLOCK_MAX_LEVEL> {
    int GetMinRequiredVersion() const override { return isGoalAll ? 28 : 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"cookies", true, true}); }
    bool DeclaresLegacyGoal() const { return goalId >= 1; }
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const
    {
        return AllOrCountGoal(declared);
    }
};

// Cookie version 44: goal (exactly 1) in place of goalId.
struct CookieMechBlockDataV44 final : LevelledTileBlockDataBase<44, COOKIE_BLOCK_MAX_LEVEL> {
    int GetMinRequiredVersion() const override { return goal != 0 ? 44 : isGoalAll ? 28 : 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"cookies", false, true, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const
    {
        return AllOrCountGoal(declared);
    }
};

// Cookie version 55: the goal moved to the goal block.
struct CookieMechBlockDataV55 final : LevelledTileBlockDataBase<55, COOKIE_BLOCK_MAX_LEVEL> {
    void ReadJsonText(std::string_view text) { ReadFields(text, {"cookies"}); }
};

struct CoffeeMechBlockDataV70 final : LevelledTileBlockDataBase<70, CUP_BLOCK_MAX_LEVEL> {
    void ReadJsonText(std::string_view text) { ReadFields(text, {"cups"}); }
};

struct CoconutMechBlockDataV84 final : LevelledTileBlockDataBase<84, COCONUT_BLOCK_MAX_LEVEL> {
    void ReadJsonText(std::string_view text) { ReadFields(text, {"coconuts"}); }
};

// Film reel version 54: goal {m, c}; m 1 every placed reel, m 2 c reels.
struct FilmReelMechBlockDataV54 final : LevelledTileBlockDataBase<54, FILM_REEL_BLOCK_MAX_LEVEL> {
    void ReadJsonText(std::string_view text) { ReadFields(text, {"reels", false, false, false, true}); }
    bool DeclaresLegacyGoal() const { return goalMode == 1 || goalMode == 2; }
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

struct FilmReelMechBlockDataV55 final : LevelledTileBlockDataBase<55, FILM_REEL_BLOCK_MAX_LEVEL> {
    void ReadJsonText(std::string_view text) { ReadFields(text, {"reels"}); }
};

// Film reel version 73: altMode 1 lets weak hits damage reels at every level.
struct FilmReelMechBlockDataV73 final : LevelledTileBlockDataBase<73, FILM_REEL_BLOCK_MAX_LEVEL> {
    int GetMinRequiredVersion() const override { return altMode != 0 ? 73 : 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"reels", false, false, false, false, true}); }
};

struct BobbinMechBlockDataV79 final : LevelledTileBlockDataBase<79, BOBBIN_BLOCK_MAX_LEVEL> {
    void ReadJsonText(std::string_view text)
    {
        ReadFields(text, {"bobbins", false, false, false, false, false, true});
    }
};

struct JellyMechBlockDataV64 final : LevelledTileBlockDataBase<64, JELLY_BLOCK_MAX_LEVEL> {
    void ReadJsonText(std::string_view text)
    {
        ReadFields(text, {"jellies", false, false, false, false, false, true});
    }
};

} // namespace Norvellan::Match3
