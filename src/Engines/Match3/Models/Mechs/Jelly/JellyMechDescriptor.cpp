/*
 * Chooses the jelly importer by block version: 64 gives a new importer that the caller owns, and
 * other versions give null.
 */
#include "Engines/Match3/Models/Mechs/Jelly/JellyMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::IBlockImporter> JellyMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    return blockVersion == 64 ? std::make_unique<JellyMechBlockImporterV64>() : nullptr;
}

} // namespace Norvellan::Match3
