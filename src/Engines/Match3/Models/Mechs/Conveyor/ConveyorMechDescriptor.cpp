/*
 * Creates the conveyor's runtime mech, its level data and the importer for its block, each as a
 * new object owned by the caller. The importer feeds the level data, which the mech reads when it
 * loads.
 */
#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/Levels/ConveyorLevelMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/Levels/Importers/Json/ConveyorMechBlockImporterV25.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> ConveyorMechDescriptor::CreateMech() const
{
    return std::make_unique<ConveyorMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> ConveyorMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<ConveyorLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> ConveyorMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Another block version needs its own branch here.
    if (blockVersion == 25)
        return std::make_unique<ConveyorMechBlockImporterV25>();
    return nullptr;
}

} // namespace Norvellan::Match3
