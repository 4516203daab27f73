/*
 * Hands the caller a new, owned importer for bobbin blocks, chosen by the block version alone.
 */
#include "Engines/Match3/Models/Mechs/Bobbin/BobbinMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::IBlockImporter> BobbinMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    return blockVersion == 79 ? std::make_unique<BobbinMechBlockImporterV79>() : nullptr;
}

} // namespace Norvellan::Match3
