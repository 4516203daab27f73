/*
 * Creates the chain mech and picks the block importer for a level's block version.
 */
#include "Engines/Match3/Models/Mechs/Chain/ChainMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Chain/ChainMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> ChainMechDescriptor::CreateMech() const
{
    return std::make_unique<ChainMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> ChainMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Each version has its own record type. Versions 45 and 47 go through the goal block importer,
    // 55 through the plain one, so a new version needs both a case here and the importer kind that
    // suits its record.
    switch (blockVersion) {
    case 45:
        return std::make_unique<CellBlockerGoalBlockImporter<ChainMechBlockDataV45>>();
    case 47:
        return std::make_unique<CellBlockerGoalBlockImporter<ChainMechBlockDataV47>>();
    case 55:
        return std::make_unique<CellBlockerBlockImporter<ChainMechBlockDataV55>>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3
