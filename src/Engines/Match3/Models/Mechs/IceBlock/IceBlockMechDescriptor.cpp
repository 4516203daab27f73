/*
 * Builds the ice block mech and the importer for the one block version it can read.
 */
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockImporter.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> IceBlockMechDescriptor::CreateMech() const
{
    return std::make_unique<IceBlockMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> IceBlockMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // No goal importer or legacy id is handled here, unlike for ice; a new version needs its own
    // data type and branch.
    if (blockVersion == 74)
        return std::make_unique<CellBlockerBlockImporter<IceBlockMechBlockDataV74>>();
    return nullptr;
}

} // namespace Norvellan::Match3
