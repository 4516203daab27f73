/*
 * Makes the objects through which hydrants enter a level: the mech that runs them, the level data
 * and the block importer that fills it. Every call builds a new object and hands its ownership to
 * the caller, and the version test stands here alone.
 */
#include "Engines/Match3/Models/Mechs/Hydrant/HydrantMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Hydrant/HydrantMech.h"
#include "Engines/Match3/Models/Mechs/Hydrant/Levels/HydrantLevelMech.h"
#include "Engines/Match3/Models/Mechs/Hydrant/Levels/Importers/Json/HydrantMechBlockImporterV70.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> HydrantMechDescriptor::CreateMech() const
{
    return std::make_unique<HydrantMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> HydrantMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<HydrantLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> HydrantMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    if (blockVersion == 70)
        return std::make_unique<HydrantMechBlockImporterV70>();
    return nullptr;
}

} // namespace Norvellan::Match3
