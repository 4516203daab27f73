/*
 * Creates the kite element's three parts: its round logic, its level data and the importer that
 * reads that level data from a block. Each call builds a new object and hands its ownership to the
 * caller.
 */
#include "Engines/Match3/Models/Mechs/Kite/KiteMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Kite/KiteMech.h"
#include "Engines/Match3/Models/Mechs/Kite/Levels/Importers/Json/KiteMechBlockImporterV62.h"
#include "Engines/Match3/Models/Mechs/Kite/Levels/KiteLevelMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> KiteMechDescriptor::CreateMech() const
{
    return std::make_unique<KiteMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> KiteMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<KiteLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> KiteMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Must agree with KiteMechBlockDataV62::Version(), since the importer made here reads that
    // layout alone.
    if (blockVersion == 62)
        return std::make_unique<KiteMechBlockImporterV62>();
    return nullptr;
}

} // namespace Norvellan::Match3
