/*
 * Copies the wallpaper rectangles of the level's block into the level data.
 */
#include "Engines/Match3/Models/Mechs/Wallpaper/Levels/WallpaperLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/Levels/IWallpaperLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void WallpaperLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IWallpaperLevelMechImporter>(MechId::WALLPAPER);
    // Appends without clearing first, so Dispose must empty the list before the same object
    // imports again.
    for (const Match3Core::GridRect& rect : blockImporter.EnumerateWallpaperRects())
        WallpaperRects.push_back(rect);
}

} // namespace Norvellan::Match3
