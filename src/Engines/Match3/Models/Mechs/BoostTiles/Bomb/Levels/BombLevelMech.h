#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/Levels/IBombLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/BoostTilePosesLevelMech.h"

namespace Norvellan::Match3 {

// The level's start bomb tiles.
class BombLevelMech final : public BoostTilePosesLevelMech<IBombLevelMechImporter> {};

} // namespace Norvellan::Match3
