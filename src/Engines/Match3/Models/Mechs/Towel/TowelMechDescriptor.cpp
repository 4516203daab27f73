/*
 * Creates the towel element's parts on request: the mech for play, the level mech for its level
 * data and the importer for its block.
 */
#include "Engines/Match3/Models/Mechs/Towel/TowelMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Towel/Levels/Importers/Json/TowelMechBlockImporterV68.h"
#include "Engines/Match3/Models/Mechs/Towel/Levels/TowelLevelMech.h"
#include "Engines/Match3/Models/Mechs/Towel/TowelMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> TowelMechDescriptor::CreateMech() const
{
    return std::make_unique<TowelMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> TowelMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<TowelLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> TowelMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Only an exact match gets an importer: version 67 or 69 gives null, not an exception.
    return blockVersion == 68 ? std::make_unique<TowelMechBlockImporterV68>() : nullptr;
}

} // namespace Norvellan::Match3
