#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/BoostTileBlockData.h"

namespace Norvellan::Match3 {

using BombMechBlockDataV50 = BoostTilePosesBlockData<50>;

} // namespace Norvellan::Match3
