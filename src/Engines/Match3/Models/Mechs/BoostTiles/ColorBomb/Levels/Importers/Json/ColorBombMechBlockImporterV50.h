/*
 * Makes the same binding as the version 20 importer, with the version 50 block data in its place;
 * the level interface and the COLOR_BOMB id stay the same.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/Levels/IColorBombLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/Levels/Importers/Json/ColorBombMechBlockDataV50.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/BoostTilePosesBlockImporter.h"

namespace Norvellan::Match3 {

class ColorBombMechBlockImporterV50 final
    : public BoostTilePosesBlockImporter<ColorBombMechBlockDataV50, IColorBombLevelMechImporter> {
public:
    ColorBombMechBlockImporterV50() : BoostTilePosesBlockImporter(MechId::COLOR_BOMB) {}
};

} // namespace Norvellan::Match3
