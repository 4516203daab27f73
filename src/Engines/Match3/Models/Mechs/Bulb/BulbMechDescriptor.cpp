/*
 * Builds the bulb stand mech, its level data and its block importer, each call giving the caller a
 * new object to own.
 */
#include "Engines/Match3/Models/Mechs/Bulb/BulbMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Bulb/BulbMech.h"
#include "Engines/Match3/Models/Mechs/Bulb/Levels/BulbLevelMech.h"
#include "Engines/Match3/Models/Mechs/Bulb/Levels/Importers/Json/BulbMechBlockImporterV63.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> BulbMechDescriptor::CreateMech() const
{
    return std::make_unique<BulbMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> BulbMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<BulbLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> BulbMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // The null branch takes the importer's pointer type, so version 62, say, gives an empty
    // pointer and no exception.
    return blockVersion == 63 ? std::make_unique<BulbMechBlockImporterV63>() : nullptr;
}

} // namespace Norvellan::Match3
