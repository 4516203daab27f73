/*
 * Builds the bush mech and picks the block importer by version. The three older versions use the
 * goal importer and 55 the plain one, each given this descriptor's Id().
 */
#include "Engines/Match3/Models/Mechs/Bush/BushMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Bush/BushMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/Levels/Importers/Json/SpreadableElementBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> BushMechDescriptor::CreateMech() const
{
    return std::make_unique<BushMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> BushMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 41:
        return std::make_unique<SpreadableElementGoalBlockImporter<BushMechBlockDataV41>>(Id());
    case 43:
        return std::make_unique<SpreadableElementGoalBlockImporter<BushMechBlockDataV43>>(Id());
    case 44:
        return std::make_unique<SpreadableElementGoalBlockImporter<BushMechBlockDataV44>>(Id());
    case 55:
        return std::make_unique<SpreadableElementBlockImporter<BushMechBlockDataV55>>(Id());
    // A version between the cases, such as 42 or 54, is not taken for its neighbour.
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3
