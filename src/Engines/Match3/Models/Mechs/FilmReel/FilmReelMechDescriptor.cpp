/*
 * Picks the level block importer by block version: 54, 55 and 73 each get their own importer type,
 * owned by the caller, while another number, say 60, falls to the default and yields null.
 */
#include "Engines/Match3/Models/Mechs/FilmReel/FilmReelMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::IBlockImporter> FilmReelMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 54:
        return std::make_unique<FilmReelMechBlockImporterV54>();
    case 55:
        return std::make_unique<FilmReelMechBlockImporterV55>();
    case 73:
        return std::make_unique<FilmReelMechBlockImporterV73>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3
