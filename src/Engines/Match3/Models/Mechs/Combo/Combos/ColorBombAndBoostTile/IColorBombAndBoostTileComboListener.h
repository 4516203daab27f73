#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class ColorBombAndBoostTileComboProcess;
class Tile;

// The view of the combo of a colour bomb and another booster.
class IColorBombAndBoostTileComboListener : public Match3Core::IMechListener {
public:
    virtual ~IColorBombAndBoostTileComboListener() = default;
    virtual void OnBombAndBoostTileProcessStarted(ColorBombAndBoostTileComboProcess& proc) = 0;
    // After the last trigger (or with nothing to trigger).
    virtual void OnCompleteAnim(ColorBombAndBoostTileComboProcess& proc) = 0;
    virtual void OnFlyStarted(ColorBombAndBoostTileComboProcess& proc) = 0;
    virtual void OnBoostTileActivated(Tile& tile) = 0;
    // At the first trigger step (or with nothing to trigger).
    virtual void ColorBombBlow(ColorBombAndBoostTileComboProcess& proc) = 0;
    virtual void OnGeneratedBoostTile(Tile& boostTile) = 0;
};

} // namespace Norvellan::Match3
