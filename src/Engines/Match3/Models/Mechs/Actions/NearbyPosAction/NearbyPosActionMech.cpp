/*
 * Decides whether a swap gesture between two cells may happen and finds the mech that carries it
 * out. Load gathers the reactors, the two kinds of blockers and the tutorial into lists that the
 * later checks read, so it has to run before them. TryTrigger goes from the cheap position tests
 * through locks and blockers to the tutorial, and then lets the reactors act. The other public
 * checks change nothing here and reuse the same blocker lists, each with its own selection of
 * gates.
 */
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosActionMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechApiHookCalls.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionReactMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionStableAffectMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/ITutorialMech.h"
#include "Engines/Match3Core/Models/Mechs/MechsOfType.h"
#include "Engines/Match3Core/Models/Mechs/RoundKeptBuffers.h"

#include <algorithm>

namespace Norvellan::Match3 {

namespace {

using NearbyPosActionKeptLists = Match3Core::RoundKeptBuffers<NearbyPosActionMech, std::vector<INearbyPosActionReactMech*>,
                                               std::vector<INearbyPosActionStableAffectMech*>,
                                               std::vector<INearbyPosActionTemporaryAffectMech*>>;

} // namespace

void NearbyPosActionMech::Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi)
{
    BaseApiMech::Init(descriptor, mechApi);
    // The base Init comes first because Take is given api. The three vectors taken here go back
    // through Give in Dispose, in the same order.
    NearbyPosActionKeptLists::Take(api, _reactMechs, _stableAffectMechs, _temporaryAffectMechs);
}

void NearbyPosActionMech::Load(Match3Core::BaseLevel& /*level*/)
{
    Match3Core::CollectMechsOfType(*api, _reactMechs);
    // The sort is stable, so reactors of equal priority keep the order in which they were
    // collected and the choice between them does not vary.
    Match3Core::StableSortMechs(_reactMechs, [](const auto* a, const auto* b) {
        return a->NearbyPosActionReactPriority() > b->NearbyPosActionReactPriority();
    });
    Match3Core::CollectMechsOfType(*api, _stableAffectMechs);
    Match3Core::CollectMechsOfType(*api, _temporaryAffectMechs);
    _tutorialMech = api->FindMech<ITutorialMech>();
    // Computed after the stable blockers are collected, since it reads that list. One blocker or
    // one slot-occupying mech is enough to make the fast gate run the full pair check.
    _mayBlockEnabledPairs = !_stableAffectMechs.empty() || api->FindMech<ICellTileSlotOccupyMech>() != nullptr;
}

void NearbyPosActionMech::Dispose()
{
    NearbyPosActionKeptLists::Give(api, _reactMechs, _stableAffectMechs, _temporaryAffectMechs);
    _tutorialMech = nullptr;
    // True is the cautious value: until the next Load the fast gate asks the blockers instead of
    // skipping them.
    _mayBlockEnabledPairs = true;
}

// The direction of the drag is kept all the way: reactors get the cells as from and to. A refusal
// at any gate returns before a reactor is asked, so nothing has started when the gates say no.
bool NearbyPosActionMech::TryTrigger(const Match3Core::GridCell& fromPos, const Match3Core::GridCell& toPos)
{
    if (!fromPos.IsAdjTo(toPos))
        return false;
    BoardCell* fromCell = api->GetBoardCell(fromPos);
    BoardCell* toCell = api->GetBoardCell(toPos);
    if (!fromCell || !toCell || !api->IsPosOnCurrentActivePage(fromPos) || !api->IsPosOnCurrentActivePage(toPos))
        return false;
    if (!CheckTileSwapPossible(*fromCell, *toCell))
        return false;
    // The tutorial is asked after the board's own gates, so it sees only pairs that could be
    // swapped. Without a tutorial mech this gate is open.
    if (_tutorialMech && !_tutorialMech->TestAllowsNearbyPosAction(*fromCell, *toCell))
        return false;
    for (INearbyPosActionReactMech* reactMech : _reactMechs)
        if (reactMech->TryPerformNearbyPosAction(*fromCell, *toCell))
            return true;
    return false;
}

bool NearbyPosActionMech::CheckTileSwapPossible(BoardCell& fromCell, BoardCell& toCell)
{
    if (!fromCell.IsEnabled() || !toCell.IsEnabled())
        return false;
    // One lock of either kind on either cell refuses the swap, because the gesture involves both
    // cells.
    if (fromCell.tileFixLockCount >= 1 || fromCell.tileMovingLockCount >= 1 || toCell.tileFixLockCount >= 1
        || toCell.tileMovingLockCount >= 1)
        return false;
    // Only the order from -> to is asked here.
    if (BlockedStably(fromCell, toCell) || api->TestCellTileSlotOccupied(toCell))
        return false;
    // Temporary blocks are asked in both directions because a swap moves both tiles: the one in
    // fromCell towards toCell and the one in toCell back.
    return !BlockedTemporary(fromCell, toCell) && !BlockedTemporary(toCell, fromCell);
}

bool NearbyPosActionMech::BlockedTemporary(BoardCell& fromCell, BoardCell& toCell) const
{
    Tile* tile = fromCell.fixedTile;
    // An empty cell has no tile to hold back, so its direction does not block. This is what lets a
    // tile be dragged onto an empty cell.
    if (!tile)
        return false;
    if (tile->movingLockCount != 0)
        return true;
    // The lambda returns false for a mech that blocks, and the outer negation turns the hook
    // result back into "blocked".
    return !CallHookMechs<4>(_temporaryAffectMechs, [&](INearbyPosActionTemporaryAffectMech& mech) {
        return !mech.BlocksNearbyPosActionTemporary(*tile, fromCell, toCell);
    });
}

// Looks at one cell, before the target of the gesture is known. An empty cell skips the temporary
// blockers and can still pass. With checkTutorial false the answer ignores the tutorial's limits.
bool NearbyPosActionMech::TestPosIsGoodForTrigger(const Match3Core::GridCell& pos, bool checkTutorial)
{
    BoardCell* cell = api->GetBoardCell(pos);
    if (!cell || !cell->IsEnabled() || !api->ActivePageBoardCells().Contains(cell))
        return false;
    for (INearbyPosActionStableAffectMech* mech : _stableAffectMechs)
        if (mech->BlocksCellForNearbyPosActionStably(*cell))
            return false;
    if (api->TestCellTileSlotOccupied(*cell))
        return false;
    if (Tile* tile = cell->fixedTile)
        for (INearbyPosActionTemporaryAffectMech* mech : _temporaryAffectMechs)
            if (mech->BlocksNearbyPosActionFromCellTemporary(*tile, *cell))
                return false;
    if (checkTutorial && _tutorialMech && !_tutorialMech->TestCellIsGoodForNearbyPosAction(*cell))
        return false;
    return true;
}

bool NearbyPosActionMech::BlockedStably(BoardCell& cell1, BoardCell& cell2) const
{
    for (INearbyPosActionStableAffectMech* mech : _stableAffectMechs)
        if (mech->BlocksNearbyPosActionWithCellsStably(cell1, cell2))
            return true;
    return false;
}

// A disabled cell counts as blocked here. The blockers are asked for cell1 to cell2 alone, so the
// argument order can matter, while the tile slots of both cells are tested.
bool NearbyPosActionMech::CheckActionWithCellsIsBlockedStably(BoardCell& cell1, BoardCell& cell2)
{
    if (!cell1.IsEnabled() || !cell2.IsEnabled())
        return true;
    if (BlockedStably(cell1, cell2))
        return true;
    return api->TestCellTileSlotOccupied(cell1) || api->TestCellTileSlotOccupied(cell2);
}

// Does not test whether the cells are enabled; CheckTriggerPossibleFast does that first. Asking
// both orders makes the answer the same whichever cell the gesture starts from.
bool NearbyPosActionMech::BlockedStablyOrSlotTaken(BoardCell& fromCell, BoardCell& toCell)
{
    return BlockedStably(fromCell, toCell) || BlockedStably(toCell, fromCell) || api->TestCellTileSlotOccupied(toCell)
           || api->TestCellTileSlotOccupied(fromCell);
}

} // namespace Norvellan::Match3
