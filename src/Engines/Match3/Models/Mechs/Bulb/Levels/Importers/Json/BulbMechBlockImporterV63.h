/*
 * Ties the version 63 record to the shared cell chain importer, adding only the mech id and the
 * importer's name, which carries no version.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Bulb/Levels/Importers/Json/BulbMechBlockDataV63.h"
#include "Engines/Match3/Models/Mechs/CellChain/Levels/Importers/Json/CellChainBlockImporter.h"

namespace Norvellan::Match3 {

class BulbMechBlockImporterV63 final : public CellChainBlockImporter<BulbMechBlockDataV63> {
public:
    BulbMechBlockImporterV63() : CellChainBlockImporter(MechId::BULB, "BulbMechBlockImporter") {}
};

} // namespace Norvellan::Match3
