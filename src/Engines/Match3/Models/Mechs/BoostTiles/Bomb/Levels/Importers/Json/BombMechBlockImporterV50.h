/*
 * Reads version 50 of the bomb's block of level data; it differs from the version 20 importer only
 * in the data type, and passes the same mech id to the shared base.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/Levels/IBombLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/Levels/Importers/Json/BombMechBlockDataV50.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/BoostTilePosesBlockImporter.h"

namespace Norvellan::Match3 {

class BombMechBlockImporterV50 final
    : public BoostTilePosesBlockImporter<BombMechBlockDataV50, IBombLevelMechImporter> {
public:
    BombMechBlockImporterV50() : BoostTilePosesBlockImporter(MechId::BOMB) {}
};

} // namespace Norvellan::Match3
