#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The level's wallpapers, in block order; a wallpaper's place in the list is
// the destination sub id of its inner goal.
class WallpaperLevelMech final : public Match3Core::BaseLevelMech {
public:
    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { WallpaperRects.clear(); }

    std::vector<Match3Core::GridRect> WallpaperRects;
};

} // namespace Norvellan::Match3
