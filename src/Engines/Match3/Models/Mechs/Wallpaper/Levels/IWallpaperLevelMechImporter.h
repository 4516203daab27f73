#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"

#include <vector>

namespace Norvellan::Match3 {

// How the wallpaper's level data reads a wallpaper block.
class IWallpaperLevelMechImporter {
public:
    virtual ~IWallpaperLevelMechImporter() = default;
    virtual std::vector<Match3Core::GridRect> EnumerateWallpaperRects() const = 0;
};

} // namespace Norvellan::Match3
