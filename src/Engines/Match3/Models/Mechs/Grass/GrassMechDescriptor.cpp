/*
 * Hands out the grass mech, its level-data mech and the importer that reads its block, each call
 * returning a new object that the caller owns.
 */
#include "Engines/Match3/Models/Mechs/Grass/GrassMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Grass/GrassMech.h"
#include "Engines/Match3/Models/Mechs/Grass/Levels/GrassLevelMech.h"
#include "Engines/Match3/Models/Mechs/Grass/Levels/Importers/Json/GrassMechBlockImporterV71.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> GrassMechDescriptor::CreateMech() const
{
    return std::make_unique<GrassMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> GrassMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<GrassLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> GrassMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Only an exact 71 matches: 70 or 72 both end in null.
    if (blockVersion == 71)
        return std::make_unique<GrassMechBlockImporterV71>();
    return nullptr;
}

} // namespace Norvellan::Match3
