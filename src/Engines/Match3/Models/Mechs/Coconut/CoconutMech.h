#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTileMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockData.h"

namespace Norvellan::Match3 {

// Coconuts: only strong hits take a level.
struct CoconutTraits {
    static constexpr int MECH_ID = MechId::COCONUT;
    static constexpr int MAX_LEVEL = COCONUT_BLOCK_MAX_LEVEL;
    static constexpr LevelledTileHitRule HIT_RULE = LevelledTileHitRule::StrongRealHit;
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

using CoconutMech = LevelledTileMech<CoconutTraits>;
using CoconutTile = LevelledTile<MechId::COCONUT>;
using ICoconutMechListener = ILevelledTileMechListener<CoconutTile>;

} // namespace Norvellan::Match3
