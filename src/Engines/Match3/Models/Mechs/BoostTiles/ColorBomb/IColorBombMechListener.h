#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class ColorBombBlowProcess;
class Tile;

// The colour bomb's view.
class IColorBombMechListener : public Match3Core::IMechListener {
public:
    virtual ~IColorBombMechListener() = default;
    // The blow has started; its targets are known.
    virtual void OnColorBombBlowProcessStart(ColorBombBlowProcess& proc) = 0;
    // The projectiles leave (targets that became hidden were dropped).
    virtual void OnColorBombBlowProcessProjectilesStart(ColorBombBlowProcess& proc) = 0;
    virtual void OnColorBombBlowProcessHitsStart(ColorBombBlowProcess& proc) = 0;
    // A target is about to be struck.
    virtual void OnColorBombBlowProcessTileHitStart(Tile& targetTile) = 0;
    // The strike on the tile with that id is done; the tile may be gone.
    virtual void OnColorBombBlowProcessTileHitDone(int targetTileId) = 0;
};

} // namespace Norvellan::Match3
