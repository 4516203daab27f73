/*
 * Creates the sculpture mech and, for block version 66, its importer: the shared cell blocker
 * importer template filled in with the sculpture's data type.
 */
#include "Engines/Match3/Models/Mechs/Sculpt/SculptMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Sculpt/SculptMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> SculptMechDescriptor::CreateMech() const
{
    return std::make_unique<SculptMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> SculptMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    if (blockVersion == 66)
        return std::make_unique<CellBlockerBlockImporter<SculptMechBlockDataV66>>();
    return nullptr;
}

} // namespace Norvellan::Match3
