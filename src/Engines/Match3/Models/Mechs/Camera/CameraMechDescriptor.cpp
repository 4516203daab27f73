/*
 * Builds the camera mech and, for its one block version, the cell blocker importer over the camera
 * record; each call gives the caller a new object to own.
 */
#include "Engines/Match3/Models/Mechs/Camera/CameraMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Camera/CameraMech.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> CameraMechDescriptor::CreateMech() const
{
    return std::make_unique<CameraMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> CameraMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    if (blockVersion == 58)
        return std::make_unique<CellBlockerBlockImporter<CameraMechBlockDataV58>>();
    return nullptr;
}

} // namespace Norvellan::Match3
