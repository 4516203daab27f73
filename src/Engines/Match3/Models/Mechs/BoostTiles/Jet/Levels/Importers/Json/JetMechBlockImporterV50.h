/*
 * Binds the shared tile-poses importer to the jet's version 50 record and the JET mech id; the
 * base takes the generation flag from the record's version and gen.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/Levels/IJetLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/Levels/Importers/Json/JetMechBlockDataV50.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/BoostTilePosesBlockImporter.h"

namespace Norvellan::Match3 {

class JetMechBlockImporterV50 final
    : public BoostTilePosesBlockImporter<JetMechBlockDataV50, IJetLevelMechImporter> {
public:
    JetMechBlockImporterV50() : BoostTilePosesBlockImporter(MechId::JET) {}
};

} // namespace Norvellan::Match3
