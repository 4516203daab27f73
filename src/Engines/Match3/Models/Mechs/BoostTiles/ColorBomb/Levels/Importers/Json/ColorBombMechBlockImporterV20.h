/*
 * Binds the shared pose importer to the version 20 block data and the colour bomb's level
 * interface, so that all the class itself adds is the COLOR_BOMB id.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/Levels/IColorBombLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/Levels/Importers/Json/ColorBombMechBlockDataV20.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/BoostTilePosesBlockImporter.h"

namespace Norvellan::Match3 {

class ColorBombMechBlockImporterV20 final
    : public BoostTilePosesBlockImporter<ColorBombMechBlockDataV20, IColorBombLevelMechImporter> {
public:
    ColorBombMechBlockImporterV20() : BoostTilePosesBlockImporter(MechId::COLOR_BOMB) {}
};

} // namespace Norvellan::Match3
