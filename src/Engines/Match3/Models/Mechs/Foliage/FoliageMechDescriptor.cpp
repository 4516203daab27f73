/*
 * Makes the foliage mech and picks the importer for a foliage block version, using the
 * spreadable-element importer templates with foliage's own record types.
 */
#include "Engines/Match3/Models/Mechs/Foliage/FoliageMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Foliage/FoliageMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/Levels/Importers/Json/SpreadableElementBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> FoliageMechDescriptor::CreateMech() const
{
    return std::make_unique<FoliageMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> FoliageMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Versions 43 and 44 use the goal variant of the template and 55 the plain one; any other
    // number, 42 for example, gives null.
    switch (blockVersion) {
    case 43:
        return std::make_unique<SpreadableElementGoalBlockImporter<FoliageMechBlockDataV43>>(Id());
    case 44:
        return std::make_unique<SpreadableElementGoalBlockImporter<FoliageMechBlockDataV44>>(Id());
    case 55:
        return std::make_unique<SpreadableElementBlockImporter<FoliageMechBlockDataV55>>(Id());
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3
