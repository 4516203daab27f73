#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTileMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockData.h"

namespace Norvellan::Match3 {

// Jellies: colour tiles that match and lose a level to each strong hit; the
// last one leaves a simple tile of the jelly's colour in its place.
struct JellyTraits {
    static constexpr int MECH_ID = MechId::JELLY;
    static constexpr int MAX_LEVEL = JELLY_BLOCK_MAX_LEVEL;
    static constexpr LevelledTileHitRule HIT_RULE = LevelledTileHitRule::StrongRealHit;
    static constexpr bool STOPS_LINE_WAVE = false;
    // The simple tile takes the cell at once: no lock.
    static constexpr int KILL_LOCK_TIME_GOAL_OPEN = 0;
    static constexpr int KILL_LOCK_TIME_GOAL_DONE = 0;
    static constexpr bool COLORED = true;
    static constexpr int COLOR_FROM_LEVEL = 1;
    static constexpr bool TURNS_INTO_SIMPLE_TILE = true;
    static constexpr int GOAL_PRIORITY = 4;
    // Sub id colour + colour count * (level - 1).
    static constexpr int SourceIndex(int subId) { return SourceIndexFromOne(subId); }
};

using JellyMech = LevelledTileMech<JellyTraits>;
using JellyTile = LevelledTile<MechId::JELLY>;
using IJellyMechListener = ILevelledTileMechListener<JellyTile>;

} // namespace Norvellan::Match3
