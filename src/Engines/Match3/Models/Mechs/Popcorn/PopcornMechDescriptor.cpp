/*
 * Makes the popcorn mech and, for its one block version, the shared cell blocker importer
 * instantiated with popcorn's own record type; the level data object is left to the base
 * descriptor.
 */
#include "Engines/Match3/Models/Mechs/Popcorn/PopcornMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Popcorn/PopcornMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> PopcornMechDescriptor::CreateMech() const
{
    return std::make_unique<PopcornMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> PopcornMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    if (blockVersion == 56)
        return std::make_unique<CellBlockerBlockImporter<PopcornMechBlockDataV56>>();
    return nullptr;
}

} // namespace Norvellan::Match3
