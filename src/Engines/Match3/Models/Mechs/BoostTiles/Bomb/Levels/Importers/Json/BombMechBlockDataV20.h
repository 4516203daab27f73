#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/BoostTileBlockData.h"

namespace Norvellan::Match3 {

using BombMechBlockDataV20 = BoostTilePosesBlockData<20>;

} // namespace Norvellan::Match3
