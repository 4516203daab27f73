#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTileMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockData.h"

namespace Norvellan::Match3 {

// Coffee cups: any real hit takes a level.
struct CoffeeTraits {
    static constexpr int MECH_ID = MechId::COFFEE;
    static constexpr int MAX_LEVEL = CUP_BLOCK_MAX_LEVEL;
    static constexpr LevelledTileHitRule HIT_RULE = LevelledTileHitRule::AnyRealHit;
    static constexpr bool STOPS_LINE_WAVE = false;
    // The cell lock at removal while the goal is open, and once it is complete or absent.
    static constexpr int KILL_LOCK_TIME_GOAL_OPEN = 600;
    static constexpr int KILL_LOCK_TIME_GOAL_DONE = 600;
    static constexpr bool COLORED = false;
    static constexpr int COLOR_FROM_LEVEL = 0;
    static constexpr bool TURNS_INTO_SIMPLE_TILE = false;
    static constexpr int GOAL_PRIORITY = 3;
    // The index of the generator sub id's source (level - 1).
    static constexpr int SourceIndex(int subId) { return SourceIndexFromOne(subId); }
};

using CoffeeMech = LevelledTileMech<CoffeeTraits>;
using CoffeeCupTile = LevelledTile<MechId::COFFEE>;
using ICoffeeMechListener = ILevelledTileMechListener<CoffeeCupTile>;

} // namespace Norvellan::Match3
