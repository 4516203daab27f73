/*
 * Refuses hits on boosters whose nearest cell was turned by a running process, and allows the
 * rest.
 */
#include "Engines/Match3/Models/Mechs/Combo/Combos/ColorBombAndBoostTile/ColorBombAndBoostTileCombo.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboMech.h"

#include <algorithm>

namespace Norvellan::Match3 {

bool ColorBombAndBoostTileCombo::TestAllowsTileHit(Tile& tile)
{
    if (Processes().empty() || !IBoostTileMech::OfTile(comboMech->Api(), tile))
        return true;
    // The match is by cell, not by tile, so a booster that moves is judged by the cell it is
    // nearest to now.
    const BoardCell* cell = comboMech->Api().GetNearestToTileCell(tile);
    if (!cell)
        return true;
    return std::none_of(Processes().begin(), Processes().end(), [cell](const ColorBombAndBoostTileComboProcess* process) {
        const auto& targets = process->TransformTargets();
        return std::find(targets.begin(), targets.end(), cell) != targets.end();
    });
}

} // namespace Norvellan::Match3
