#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTileMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockData.h"

namespace Norvellan::Match3 {

// Film reels: strong hits take a level, weak ones on the last level or in the
// level's alternative mode.
struct FilmReelTraits {
    static constexpr int MECH_ID = MechId::FILM_REEL;
    static constexpr int MAX_LEVEL = FILM_REEL_BLOCK_MAX_LEVEL;
    static constexpr LevelledTileHitRule HIT_RULE = LevelledTileHitRule::StrongOrWeakAtLastLevel;
    static constexpr bool STOPS_LINE_WAVE = false;
    // The cell lock at removal while the goal is open, and once it is complete or absent.
    static constexpr int KILL_LOCK_TIME_GOAL_OPEN = 250;
    static constexpr int KILL_LOCK_TIME_GOAL_DONE = 500;
    static constexpr bool COLORED = false;
    static constexpr int COLOR_FROM_LEVEL = 0;
    static constexpr bool TURNS_INTO_SIMPLE_TILE = false;
    static constexpr int GOAL_PRIORITY = 3;
    // The index of the generator sub id's source (level - 1).
    static constexpr int SourceIndex(int subId) { return SourceIndexFromOne(subId); }
};

using FilmReelMech = LevelledTileMech<FilmReelTraits>;
using FilmReelTile = LevelledTile<MechId::FILM_REEL>;
using IFilmReelMechListener = ILevelledTileMechListener<FilmReelTile>;

} // namespace Norvellan::Match3
