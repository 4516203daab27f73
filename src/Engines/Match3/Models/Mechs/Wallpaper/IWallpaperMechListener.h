#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Wallpaper;

// The wallpaper view's slot on the mech.
class IWallpaperMechListener : public Match3Core::IMechListener {
public:
    virtual ~IWallpaperMechListener() = default;
    // After the progress of the wallpaper's inner goal changed.
    virtual void OnWallpaperGoalProgressChanged(Wallpaper& targetWallpaper) = 0;
    // The wallpaper's cells are uncovered; its rows are released one by one.
    virtual void OnWallpaperRemovalStarted(Wallpaper& removedWallpaper) = 0;
};

} // namespace Norvellan::Match3
