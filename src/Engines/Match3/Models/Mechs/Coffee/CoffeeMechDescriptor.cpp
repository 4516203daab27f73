/*
 * Maps the coffee block's version to its importer: 70 is the one version read, and any other gives
 * null, so callers have to test the result.
 */
#include "Engines/Match3/Models/Mechs/Coffee/CoffeeMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::IBlockImporter> CoffeeMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 70:
        return std::make_unique<CoffeeMechBlockImporterV70>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3
