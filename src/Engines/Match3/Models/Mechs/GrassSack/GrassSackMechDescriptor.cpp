/*
 * Makes the sack mech and its block importer, which is the shared cell-blocker importer filled in
 * with the sack's own data type.
 */
#include "Engines/Match3/Models/Mechs/GrassSack/GrassSackMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockImporter.h"
#include "Engines/Match3/Models/Mechs/GrassSack/GrassSackMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> GrassSackMechDescriptor::CreateMech() const
{
    return std::make_unique<GrassSackMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> GrassSackMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Grass sacks have their own version number: 71, the grass block's, gives null here.
    if (blockVersion == 72)
        return std::make_unique<CellBlockerBlockImporter<GrassSackMechBlockDataV72>>();
    return nullptr;
}

} // namespace Norvellan::Match3
