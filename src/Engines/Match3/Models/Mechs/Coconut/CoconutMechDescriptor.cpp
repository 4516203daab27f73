/*
 * Maps the coconut block's version to its importer: 84 is the one version read, and any other
 * gives null, so callers have to test the result.
 */
#include "Engines/Match3/Models/Mechs/Coconut/CoconutMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::IBlockImporter> CoconutMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 84:
        return std::make_unique<CoconutMechBlockImporterV84>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3
