/*
 * Supplies the wallpaper element's parts: the round's mech, its level data and the importer for
 * its block. Each call creates a new object owned by the caller.
 */
#include "Engines/Match3/Models/Mechs/Wallpaper/WallpaperMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Wallpaper/Levels/Importers/Json/WallpaperMechBlockImporterV75.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/Levels/WallpaperLevelMech.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/WallpaperMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> WallpaperMechDescriptor::CreateMech() const
{
    return std::make_unique<WallpaperMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> WallpaperMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<WallpaperLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> WallpaperMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // The version must match exactly, so a block of version 74 or 76 gets null instead of being
    // read with the wrong layout.
    if (blockVersion == 75)
        return std::make_unique<WallpaperMechBlockImporterV75>();
    return nullptr;
}

} // namespace Norvellan::Match3
