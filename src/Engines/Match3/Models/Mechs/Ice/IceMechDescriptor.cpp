/*
 * Builds the ice mech and picks the importer that reads its level block. Current versions and the
 * old chain id take separate paths, and both answer null for what they do not know.
 */
#include "Engines/Match3/Models/Mechs/Ice/IceMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Ice/IceMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> IceMechDescriptor::CreateMech() const
{
    return std::make_unique<IceMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> IceMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Each version has its own block data type. Versions 31 and 44 use the goal importer, 55 and
    // 73 the plain one.
    switch (blockVersion) {
    case 31:
        return std::make_unique<CellBlockerGoalBlockImporter<IceMechBlockDataV31>>();
    case 44:
        return std::make_unique<CellBlockerGoalBlockImporter<IceMechBlockDataV44>>();
    case 55:
        return std::make_unique<CellBlockerBlockImporter<IceMechBlockDataV55>>();
    case 73:
        return std::make_unique<CellBlockerBlockImporter<IceMechBlockDataV73>>();
    default:
        return nullptr;
    }
}

std::unique_ptr<Match3Core::IBlockImporter> IceMechDescriptor::TryCreateLegacyDataBlockImporter(std::string_view blockId,
                                                                                               int blockVersion) const
{
    // The id is checked before the version: "mech:chain" of version 20 gets an importer, while
    // version 31 gets null here although the method above knows it.
    if (blockId != "mech:chain")
        return nullptr;
    if (blockVersion == 20)
        return std::make_unique<CellBlockerBlockImporter<IceMechLegacyChainBlockDataV20>>();
    if (blockVersion == 30)
        return std::make_unique<CellBlockerGoalBlockImporter<IceMechLegacyChainBlockDataV30>>();
    return nullptr;
}

} // namespace Norvellan::Match3
