/*
 * Factory for the safe element: round mech, level data and the importer for its one block version.
 */
#include "Engines/Match3/Models/Mechs/Safe/SafeMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Safe/Levels/Importers/Json/SafeMechBlockImporterV71.h"
#include "Engines/Match3/Models/Mechs/Safe/Levels/SafeLevelMech.h"
#include "Engines/Match3/Models/Mechs/Safe/SafeMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> SafeMechDescriptor::CreateMech() const
{
    return std::make_unique<SafeMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> SafeMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<SafeLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> SafeMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // The expression has the type of the V71 pointer, to which nullptr converts. A second importer
    // type would not fit into this form and calls for a switch.
    return blockVersion == 71 ? std::make_unique<SafeMechBlockImporterV71>() : nullptr;
}

} // namespace Norvellan::Match3
