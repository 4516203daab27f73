/*
 * Binds the shared cell chain importer to the liana element and its version 69 record, adding no
 * reading or checking of its own.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellChain/Levels/Importers/Json/CellChainBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Liana/Levels/Importers/Json/LianaMechBlockDataV69.h"

namespace Norvellan::Match3 {

class LianaMechBlockImporterV69 final : public CellChainBlockImporter<LianaMechBlockDataV69> {
public:
    LianaMechBlockImporterV69() : CellChainBlockImporter(MechId::LIANA, "LianaMechBlockImporter") {}
};

} // namespace Norvellan::Match3
