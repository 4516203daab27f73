#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/Levels/IColorBombLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/BoostTilePosesLevelMech.h"

namespace Norvellan::Match3 {

// The level's start colour bomb tiles.
class ColorBombLevelMech final : public BoostTilePosesLevelMech<IColorBombLevelMechImporter> {};

} // namespace Norvellan::Match3
