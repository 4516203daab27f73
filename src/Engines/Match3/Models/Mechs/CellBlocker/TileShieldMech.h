#pragma once

#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionBlockMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionStableAffectMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IGloveAffectMech.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/ILollipopAffectMech.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchWeakHitAffectMech.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleAffectMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementSpawnAffectMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"

namespace Norvellan::Match3 {

// A blocker over the tile of its cell (ice, chains): the tile stays and can
// still be matched, but it is held out of swaps, the glove, shuffles, the
// lollipop and spawns, a booster under it cannot be tapped, nothing spreads
// onto it, and its matches send no weak hits. Only a real strong hit lowers it.
template <class TElement, TElement* BoardCellSavedFields::*SLOT>
class TileShieldMech : public CellBlockerMech<TElement, SLOT>,
                       public ITileSpawnOrReplaceAffectMech,
                       public INearbyPosActionStableAffectMech,
                       public IBoostTileTriggerActionBlockMech,
                       public IShuffleAffectMech,
                       public IGloveAffectMech,
                       public ILollipopAffectMech,
                       public ISpreadableElementSpawnAffectMech,
                       public IMatchWeakHitAffectMech {
    using Base = CellBlockerMech<TElement, SLOT>;

public:
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override { return !this->HasElementAtCell(cell); }
    bool BlocksNearbyPosActionWithCellsStably(BoardCell& cell1, BoardCell& cell2) override
    {
        return this->HasElementAtCell(cell1) || this->HasElementAtCell(cell2);
    }
    bool BlocksCellForNearbyPosActionStably(BoardCell& targetCell) override { return this->HasElementAtCell(targetCell); }
    bool TestBlocksBoostTrigger(BoardCell& cell) override { return this->HasElementAtCell(cell); }
    bool AllowsShuffleForTile(Tile& targetTile) override
    {
        return !targetTile.fixedCell || !this->HasElementAtCell(*targetTile.fixedCell);
    }
    bool AllowsGloveSwapAtCell(BoardCell& cell) override { return !this->HasElementAtCell(cell); }
    bool AllowsLollipopColorizationAtCell(BoardCell& lollipopCell) override
    {
        return !this->HasElementAtCell(lollipopCell);
    }
    bool AllowsSpreadableElementSpreading(BoardCell& /*fromCell*/, BoardCell& toCell) override
    {
        return !this->HasElementAtCell(toCell);
    }
    bool AllowsMatchWeakHitFromCell(BoardCell& fromCell) override { return !this->HasElementAtCell(fromCell); }

protected:
    explicit TileShieldMech(int goalPriority) : Base(goalPriority, false) {}
};

} // namespace Norvellan::Match3
