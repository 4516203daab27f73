/*
 * Binds the shared tile-poses importer to the jet's version 20 record and the JET mech id, leaving
 * index checks, cell lookup and the generation flag to the base.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/Levels/IJetLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/Levels/Importers/Json/JetMechBlockDataV20.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/BoostTilePosesBlockImporter.h"

namespace Norvellan::Match3 {

class JetMechBlockImporterV20 final
    : public BoostTilePosesBlockImporter<JetMechBlockDataV20, IJetLevelMechImporter> {
public:
    JetMechBlockImporterV20() : BoostTilePosesBlockImporter(MechId::JET) {}
};

} // namespace Norvellan::Match3
