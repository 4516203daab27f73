/*
 * Picks the importer for a cookie block by the block's version, building a new one on each call
 * and handing its ownership to the caller; a version without a case of its own gets no importer.
 */
#include "Engines/Match3/Models/Mechs/Cookie/CookieMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::IBlockImporter> CookieMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 20:
        return std::make_unique<CookieMechBlockImporterV20>();
    case 28:
        return std::make_unique<CookieMechBlockImporterV28>();
    case 44:
        return std::make_unique<CookieMechBlockImporterV44>();
    case 55:
        return std::make_unique<CookieMechBlockImporterV55>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3
