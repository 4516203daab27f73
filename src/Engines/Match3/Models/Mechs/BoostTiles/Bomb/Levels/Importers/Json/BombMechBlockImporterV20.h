/*
 * Reads version 20 of the bomb's block of level data: it ties that version's data type to the
 * bomb's importer interface and gives the shared tile position importer the bomb's mech id.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/Levels/IBombLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/Levels/Importers/Json/BombMechBlockDataV20.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/BoostTilePosesBlockImporter.h"

namespace Norvellan::Match3 {

class BombMechBlockImporterV20 final
    : public BoostTilePosesBlockImporter<BombMechBlockDataV20, IBombLevelMechImporter> {
public:
    BombMechBlockImporterV20() : BoostTilePosesBlockImporter(MechId::BOMB) {}
};

} // namespace Norvellan::Match3
