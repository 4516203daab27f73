/*
 * Turns the parsed wallpaper records into board rectangles for the level data, taking both the
 * records and the board area from its importer base.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/Levels/IWallpaperLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/Levels/Importers/Json/WallpaperMechBlockDataV75.h"

namespace Norvellan::Match3 {

// The wallpaper block of version 75; it has no goal of its own.
class WallpaperMechBlockImporterV75 final : public ElementBlockImporter<WallpaperMechBlockDataV75>,
                                            public IWallpaperLevelMechImporter {
public:
    WallpaperMechBlockImporterV75() : ElementBlockImporter(MechId::WALLPAPER, "WallpaperMechBlockImporter") {}

    std::vector<Match3Core::GridRect> EnumerateWallpaperRects() const override
    {
        // Builds a new list on each call, one conversion of the stored records against the board
        // area.
        return CoverRectData::ToRects(Data().wallpapers, BoardArea());
    }
};

} // namespace Norvellan::Match3
