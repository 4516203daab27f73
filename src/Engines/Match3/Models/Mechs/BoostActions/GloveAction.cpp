#include "Engines/Match3/Models/Mechs/BoostActions/GloveAction.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IBoostActionMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IGloveAffectMech.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapMech.h"

#include <algorithm>

namespace Norvellan::Match3 {

GloveAction::GloveAction(BoostActionMech& mech, SwapMech* swapMech, std::vector<IGloveAffectMech*> affectMechs)
    : BoostAction(mech), _swapMech(swapMech), _affectMechs(std::move(affectMechs))
{
}

GloveAction::~GloveAction() = default;

bool GloveAction::TryTrigger(std::span<const Match3Core::GridCell> poses)
{
    if (poses.size() != 2 || !_swapMech)
        return false;
    const Match3Core::GridCell& fromPos = poses[0];
    const Match3Core::GridCell& toPos = poses[1];
    if (!TestActionAllowedByTutorial(toPos) || !fromPos.IsAdjTo(toPos))
        return false;
    BoardCell* fromCell = _mech.Api().GetBoardCell(fromPos);
    BoardCell* toCell = _mech.Api().GetBoardCell(toPos);
    if (!TestCellIsGoodForGlove(fromCell, true) || !TestCellIsGoodForGlove(toCell, false))
        return false;
    _mech.listeners.Notify(&IBoostActionMechListener::OnGloveSwapStarted, fromPos, toPos);
    _mech.Api().AddCellLock(*fromCell);
    _mech.Api().AddCellLock(*toCell);
    _mech.Api().ScheduleAction(GLOVE_DELAY, [this, fromCell, toCell] { StartSwap(*fromCell, *toCell); });
    return true;
}

bool GloveAction::TestPosIsGoodForGlove(const Match3Core::GridCell& pos, bool isSourcePos)
{
    return TestCellIsGoodForGlove(_mech.Api().GetBoardCell(pos), isSourcePos);
}

bool GloveAction::TestCellIsGoodForGlove(BoardCell* cell, bool isSourceCell)
{
    MechApi& api = _mech.Api();
    if (!cell || !cell->IsEnabled() || !api.IsPosOnCurrentActivePage(cell->Pos()))
        return false;
    if (isSourceCell && !cell->fixedTile)
        return false;
    // A cell another action holds (a glove waiting or swapping, a tile sent
    // there, a blow's target) is refused: a swap into it would fix a second
    // tile in one cell.
    if (cell->tileFixLockCount > 0 || cell->tileMovingLockCount > 0
        || (cell->fixedTile && cell->fixedTile->movingLockCount > 0))
        return false;
    if (!_mech.TestTriggerBoostActionAtCellAllowed(cell->Pos()) || api.TestCellTileSlotOccupied(*cell))
        return false;
    return std::all_of(_affectMechs.begin(), _affectMechs.end(),
                       [cell](IGloveAffectMech* affectMech) { return affectMech->AllowsGloveSwapAtCell(*cell); });
}

bool GloveAction::TryTriggerFirstCellAction(const Match3Core::GridCell& /*pos*/)
{
    _mech.Api().ScheduleAction(1, [] {});
    return true;
}

bool GloveAction::HeldByAnother(const BoardCell& cell)
{
    return cell.nestingCatProcessCount > 0 || cell.tileFixLockCount > 1;
}

void GloveAction::StartSwap(BoardCell& fromCell, BoardCell& toCell)
{
    // The cells were free when chosen, but the delay is long: a cat hit
    // meanwhile may still be swapping with a neighbour, its tiles out of their
    // cells, and a TV may have sent a tile into a cell (a second lock on it).
    // Swapping now would fix a second tile in one cell when both end, so the
    // glove waits for the other to end.
    if (HeldByAnother(fromCell) || HeldByAnother(toCell)) {
        _mech.Api().ScheduleAction(1, [this, &fromCell, &toCell] { StartSwap(fromCell, toCell); });
        return;
    }
    GloveSwapProcess& gloveSwap = *_swapProcesses.emplace_back(std::make_unique<GloveSwapProcess>(fromCell, toCell));
    _mech.DispatchParquetCarryProcessStartEvent(gloveSwap);
    _swapMech->StartProcessWithFixedTiles(
        fromCell, toCell, [this, &gloveSwap](SwapProcess& swap) { OnSwapDone(gloveSwap, swap); }, SWAP_DURATION);
    _mech.Api().RemoveCellLock(fromCell);
    _mech.Api().RemoveCellLock(toCell);
}

void GloveAction::OnSwapDone(GloveSwapProcess& gloveSwap, SwapProcess& swap)
{
    _mech.listeners.Notify(&IBoostActionMechListener::OnGloveSwapEnded);
    _mech.DispatchCellHitMadeFromParquetCarryProcessEvent(gloveSwap, *gloveSwap.cell1);
    _mech.DispatchCellHitMadeFromParquetCarryProcessEvent(gloveSwap, *gloveSwap.cell2);
    _mech.DispatchParquetCarryProcessDoneEvent(gloveSwap);
    const auto it = std::find_if(_swapProcesses.begin(), _swapProcesses.end(),
                                 [&gloveSwap](const auto& listed) { return listed.get() == &gloveSwap; });
    if (it != _swapProcesses.end())
        _swapProcesses.erase(it);
    // Either tile may have been killed on the way.
    if (swap.fromTile)
        _mech.Api().FixTileInCell(*swap.fromTile, *swap.toCell, false);
    if (swap.toTile)
        _mech.Api().FixTileInCell(*swap.toTile, *swap.fromCell, false);
}

} // namespace Norvellan::Match3
