#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTileMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockData.h"

namespace Norvellan::Match3 {

// Bobbins: coloured tiles above level 1 that match and lose a level to each
// strong hit; at level 1 colourless, collected by any real hit.
struct BobbinTraits {
    static constexpr int MECH_ID = MechId::BOBBIN;
    static constexpr int MAX_LEVEL = BOBBIN_BLOCK_MAX_LEVEL;
    static constexpr LevelledTileHitRule HIT_RULE = LevelledTileHitRule::StrongOrWeakAtLastLevel;
    static constexpr bool STOPS_LINE_WAVE = false;
    static constexpr int KILL_LOCK_TIME_GOAL_OPEN = 500;
    static constexpr int KILL_LOCK_TIME_GOAL_DONE = 500;
    static constexpr bool COLORED = true;
    static constexpr int COLOR_FROM_LEVEL = 2;
    static constexpr bool TURNS_INTO_SIMPLE_TILE = false;
    static constexpr int GOAL_PRIORITY = 4;
    // Sub id 1 the colourless level 1, then level by level one per colour.
    static constexpr int SourceIndex(int subId) { return SourceIndexFromOne(subId); }
};

using BobbinMech = LevelledTileMech<BobbinTraits>;
using BobbinTile = LevelledTile<MechId::BOBBIN>;
using IBobbinMechListener = ILevelledTileMechListener<BobbinTile>;

} // namespace Norvellan::Match3
