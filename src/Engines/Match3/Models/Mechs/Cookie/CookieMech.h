#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTileMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockData.h"

namespace Norvellan::Match3 {

// Cookies: any real hit takes a level; a cookie stops a line's whole wave.
struct CookieTraits {
    static constexpr int MECH_ID = MechId::COOKIE;
    static constexpr int MAX_LEVEL = COOKIE_BLOCK_MAX_LEVEL;
    static constexpr LevelledTileHitRule HIT_RULE = LevelledTileHitRule::AnyRealHit;
    static constexpr bool STOPS_LINE_WAVE = true;
    // The cell lock at removal while the goal is open, and once it is complete or absent.
    static constexpr int KILL_LOCK_TIME_GOAL_OPEN = 250;
    static constexpr int KILL_LOCK_TIME_GOAL_DONE = 250;
    // Every sub id but 2 is the level-1 cookie.
    static constexpr bool COLORED = false;
    static constexpr int COLOR_FROM_LEVEL = 0;
    static constexpr bool TURNS_INTO_SIMPLE_TILE = false;
    static constexpr int GOAL_PRIORITY = 3;
    // The index of the generator sub id's source (level - 1).
    static constexpr int SourceIndex(int subId) { return subId == 2 ? 1 : 0; }
};

using CookieMech = LevelledTileMech<CookieTraits>;
using CookieTile = LevelledTile<MechId::COOKIE>;
using ICookieMechListener = ILevelledTileMechListener<CookieTile>;

} // namespace Norvellan::Match3
