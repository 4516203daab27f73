#pragma once

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// What the mech API reads of the wallpaper mech: the cells its covers lie on.
class IWallpaperMech {
public:
    virtual ~IWallpaperMech() = default;
    // The cells of every wallpaper, wallpaper by wallpaper.
    virtual std::vector<BoardCell*> EnumerateWallpaperCells() const = 0;
};

} // namespace Norvellan::Match3
