/*
 * Ties the shared strip block importer to the version 68 towel data, passing it the towel mech id
 * and an importer name without the version.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Strip/Levels/Importers/Json/StripBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Towel/Levels/Importers/Json/TowelMechBlockDataV68.h"

namespace Norvellan::Match3 {

class TowelMechBlockImporterV68 final : public StripBlockImporter<TowelMechBlockDataV68> {
public:
    TowelMechBlockImporterV68() : StripBlockImporter(MechId::TOWEL, "TowelMechBlockImporter") {}
};

} // namespace Norvellan::Match3
