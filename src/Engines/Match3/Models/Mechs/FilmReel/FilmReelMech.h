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
    static constexpr int SourceLevel(int subId) { return subId; }
};

using FilmReelMech = LevelledTileMech<FilmReelTraits>;
using FilmReelTile = LevelledTile<MechId::FILM_REEL>;
using IFilmReelMechListener = ILevelledTileMechListener<FilmReelTile>;

} // namespace Norvellan::Match3
