/*
 * Makes the snow globe mech, its level data and its block importer, each a new object the caller
 * owns. The concrete types are included only here, so users of the header don't depend on them.
 */
#include "Engines/Match3/Models/Mechs/SnowGlobe/SnowGlobeMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/SnowGlobe/Levels/Importers/Json/SnowGlobeMechBlockImporterV83.h"
#include "Engines/Match3/Models/Mechs/SnowGlobe/Levels/SnowGlobeLevelMech.h"
#include "Engines/Match3/Models/Mechs/SnowGlobe/SnowGlobeMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> SnowGlobeMechDescriptor::CreateMech() const
{
    return std::make_unique<SnowGlobeMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> SnowGlobeMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<SnowGlobeLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> SnowGlobeMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Both branches give a pointer to the importer class, which then converts to the interface
    // pointer; version 82 or 84 gives null.
    return blockVersion == 83 ? std::make_unique<SnowGlobeMechBlockImporterV83>() : nullptr;
}

} // namespace Norvellan::Match3
