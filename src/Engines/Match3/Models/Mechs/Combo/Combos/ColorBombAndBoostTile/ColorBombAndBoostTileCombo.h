#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Combo/Combo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/ColorBombAndBoostTile/ColorBombAndBoostTileComboProcess.h"

namespace Norvellan::Match3 {

class IColorBombAndBoostTileComboListener;

// A colour bomb with a line, bomb or jet: the tiles of the most common
// colour turn into boosters of the other kind, which then fire one by one.
class ColorBombAndBoostTileCombo final : public ComboOf<ColorBombAndBoostTileComboProcess> {
public:
    bool TestTileTypesAcceptableForStart(int tile1MechId, int tile2MechId) const override
    {
        return tile1MechId == MechId::COLOR_BOMB || tile2MechId == MechId::COLOR_BOMB;
    }
    // A booster made by a running process is fired only by its own trigger
    // step, never by another hit.
    bool TestAllowsTileHit(Tile& tile) override;

    Engine::Observers<IColorBombAndBoostTileComboListener> listeners;
};

} // namespace Norvellan::Match3
