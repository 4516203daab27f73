/*
 * Carries out the belt steps. Load turns the level's belts into Conveyor objects and collects the
 * mechs that can refuse a step or take part in it. OnTurnSpend marks a step as pending and
 * ReactOnSystemStabilization starts it: it locks the board, works out what moves and schedules
 * MoveConveyors. That shifts the content and ends in OnMovingConveyorsDone, which releases the
 * locks. The moving and changed collections are filled at the start of a step and must stay as
 * they are until it is done.
 */
#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMechListener.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingAffectMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingReactMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/Levels/ConveyorLevelMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"

namespace Norvellan::Match3 {

void ConveyorMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _isMoving = false;
    _isWaitingForStabilisation = false;
    // Level data holds grid positions while belts work on board cells; a position without a board
    // cell fails the load.
    const auto boardCellOf = [this](const Match3Core::GridCell& pos) {
        BoardCell* cell = api->GetBoardCell(pos);
        if (!cell)
            throw Match3Core::M3Exception(*this, "conveyor cell " + pos.ToString() + " is off the board!");
        return cell;
    };
    for (const ConveyorLevelMech::Conveyor& belt : level.GetMech<ConveyorLevelMech>(Id()).Conveyors) {
        std::vector<BoardCell*> cells;
        for (const Match3Core::GridCell& pos : belt.Cells)
            cells.push_back(boardCellOf(pos));
        Conveyor::DirMap outDirs;
        Conveyor::DirMap inDirs;
        for (const auto& [pos, dir] : belt.OutDirs)
            outDirs.Set(boardCellOf(pos), dir);
        for (const auto& [pos, dir] : belt.InDirs)
            inDirs.Set(boardCellOf(pos), dir);
        if (!cells.empty())
            _conveyors.push_back(std::make_unique<Conveyor>(cells, outDirs, inDirs, belt.Color));
    }
    _conveyorMovingAffectMechs = api->GetMechsOfType<IConveyorMovingAffectMech>();
    _conveyorMovingReactMechs = api->GetMechsOfType<IConveyorMovingReactMech>();
    _isStable = true;
}

void ConveyorMech::Dispose()
{
    // The moving, stopped and empty collections hold raw pointers to the cells destroyed here, so
    // they are cleared along with the belts.
    _conveyors.clear();
    _movingTiles.Clear();
    _movingElements.Clear();
    _changedCells.Clear();
    _stoppedConveyorCells.Clear();
    _emptyConveyorCells.Clear();
    _lockedCells.clear();
    _conveyorMovingAffectMechs.clear();
    _conveyorMovingReactMechs.clear();
    _isWaitingForStabilisation = false;
    _isMoving = false;
    _isStable = true;
    EndListeners(listeners);
}

ConveyorCell* ConveyorMech::FindConveyorCell(const BoardCell& boardCell) const
{
    // The belts key their cells by the board's (mutable) cell objects.
    BoardCell* key = const_cast<BoardCell*>(&boardCell);
    for (const auto& conveyor : _conveyors)
        if (ConveyorCell* cell = conveyor->FindCell(key))
            return cell;
    return nullptr;
}

void ConveyorMech::OnTurnSpend()
{
    if (_conveyors.empty())
        return;
    _isWaitingForStabilisation = true;
    // If the board is already at rest the step starts right here; otherwise the flag waits for the
    // next ReactOnSystemStabilization.
    if (api->AreAllMechIsStable())
        ReactOnSystemStabilization();
}

void ConveyorMech::ReactOnSystemStabilization()
{
    if (!_isWaitingForStabilisation)
        return;
    // Cleared before the step begins, so that a further stabilisation call cannot start the same
    // step twice.
    _isWaitingForStabilisation = false;
    auto* inputMech = api->FindMech<InputMech>();
    if (inputMech)
        inputMech->AddLockCount();
    // The list is kept so that the same cells are unlocked at the end, even if other cells are
    // enabled by then.
    _lockedCells = api->EnabledBoardCells();
    api->AddCellsLock(_lockedCells);
    _isMoving = true;
    PrepareConveyorsToMove();
    listeners.Notify(&IConveyorMechListener::OnConveyorMove);
    _isStable = false;
    _hasBecomeUnstable.Raise();
    for (const auto& [cell, tile] : _movingTiles)
        api->OnTileMovingStart(*tile, cell->nextBoardCell, cell->boardCell);
    api->ScheduleAction(PRE_MOVING_DELAY, [this] { MoveConveyors(); });
}

void ConveyorMech::PrepareConveyorsToMove()
{
    _movingTiles.Clear();
    _movingElements.Clear();
    _changedCells.Clear();
    for (const auto& conveyor : _conveyors)
        PrepareConveyor(*conveyor);
    ConveyorsMoveEvent.Raise();
}

void ConveyorMech::PrepareConveyor(const Conveyor& conveyor)
{
    _emptyConveyorCells.Clear();
    _stoppedConveyorCells.Clear();
    const auto& cells = conveyor.Cells();
    for (const auto& owned : cells) {
        ConveyorCell& cell = *owned;
        const MovableElement element = GetElementInConveyorCell(cell);
        if (element.mech)
            _movingElements.Set(&cell, element);
        Tile* tile = cell.boardCell->fixedTile;
        if (tile)
            _movingTiles.Set(&cell, tile);
        // An empty cell is never stopped, as it has nothing to hold back, but it counts as changed
        // because content may arrive in it.
        if (!tile && !element.mech) {
            _emptyConveyorCells.Add(&cell);
            _changedCells.Add(cell.boardCell);
            continue;
        }
        if (TestConveyorCellStopped(cell))
            StopConveyorCell(cell);
        else
            _changedCells.Add(cell.boardCell);
    }
    if (_stoppedConveyorCells.IsEmpty())
        return;
    // Stops run backwards: each cell is examined after the cell in front of
    // it, from the first stopped cell round the ring, the cell after it last.
    const int count = static_cast<int>(cells.size());
    int first = 0;
    while (!_stoppedConveyorCells.Contains(cells[static_cast<std::size_t>(first)].get()))
        ++first;
    // Wraps an index into the ring, negative ones included: with 5 cells, -1 gives ((-1 % 5) + 5)
    // % 5 = 4.
    const auto at = [&cells, count](int index) -> ConveyorCell& {
        return *cells[static_cast<std::size_t>(((index % count) + count) % count)];
    };
    // With 5 cells and first at 2, the loop checks 1 against 2, 0 against 1 and 4 against 0; the
    // check after it takes 3 against 4. This order lets a stop travel back through the whole ring
    // in one pass. If cell 0 is empty, the stop at 2 reaches 1 but is not passed on to 4.
    for (int back = 1; back <= count - 2; ++back)
        CheckConveyorCellMoveStatus(at(first - back), at(first - back + 1));
    // In a belt of two cells the loop does not run and this check alone covers the other cell.
    if (count > 1)
        CheckConveyorCellMoveStatus(at(first + 1), at(first + 2));
}

ConveyorMech::MovableElement ConveyorMech::GetElementInConveyorCell(ConveyorCell& cell) const
{
    for (IConveyorMovingReactMech* mech : _conveyorMovingReactMechs)
        if (void* element = mech->GetConveyorMovableElementAtCell(*cell.boardCell))
            return {mech, element};
    return {};
}

bool ConveyorMech::TestConveyorCellStopped(ConveyorCell& cell) const
{
    for (IConveyorMovingAffectMech* mech : _conveyorMovingAffectMechs)
        if (!mech->AllowsConveyorMoving(*cell.boardCell, *cell.nextBoardCell))
            return true;
    return false;
}

// Takes back the entries PrepareConveyor made for the cell, so its tile and its carried element
// stay behind together.
void ConveyorMech::StopConveyorCell(ConveyorCell& cell)
{
    _stoppedConveyorCells.Add(&cell);
    _movingElements.Remove(&cell);
    _movingTiles.Remove(&cell);
    _changedCells.Remove(cell.boardCell);
}

void ConveyorMech::CheckConveyorCellMoveStatus(ConveyorCell& cell, const ConveyorCell& nextCell)
{
    if (_stoppedConveyorCells.Contains(const_cast<ConveyorCell*>(&nextCell)) && !_emptyConveyorCells.Contains(&cell))
        StopConveyorCell(cell);
}

void ConveyorMech::MoveConveyors()
{
    for (const auto& [cell, tile] : _movingTiles)
        api->OnTileMovingFinish(*tile, cell->nextBoardCell, cell->boardCell);
    // Everything is taken out of its old cell before anything is placed. On a ring the target of
    // one item is often the source of another, so moving them one by one would meet cells that are
    // still occupied.
    for (const auto& [cell, element] : _movingElements)
        element.mech->UnfixElementInCellForConveyor(*cell->boardCell);
    for (const auto& [cell, tile] : _movingTiles)
        api->UnfixTileFromCell(*tile, true);
    for (IConveyorMovingReactMech* mech : _conveyorMovingReactMechs) {
        IConveyorMovingReactMech::ElementsByCell elements;
        for (const auto& [cell, element] : _movingElements)
            if (element.mech == mech)
                elements.Add(cell->nextBoardCell, element.elementObject);
        mech->FixElementsInCellsForConveyor(elements);
    }
    for (const auto& [cell, tile] : _movingTiles)
        api->FixTileInCell(*tile, *cell->nextBoardCell, true);
    OnMovingConveyorsDone();
}

void ConveyorMech::OnMovingConveyorsDone()
{
    if (auto* inputMech = api->FindMech<InputMech>())
        inputMech->RemoveLockCount();
    // Cleared before the cells are updated, because TestAllowsTileHit refuses every hit while it
    // is set.
    _isMoving = false;
    listeners.Notify(&IConveyorMechListener::OnMoveDone);
    // Copied first because the loop adds to the set it would otherwise be iterating; the copy also
    // limits the growth to the direct surroundings of the changed cells.
    std::vector<BoardCell*> changed(_changedCells.begin(), _changedCells.end());
    for (BoardCell* cell : changed)
        for (BoardCell* around : cell->EnumerateAroundCells(false, false))
            _changedCells.Add(around);
    api->UpdateAllMechsForCells(_changedCells, false);
    for (BoardCell* cell : _changedCells)
        api->OnFixTilesInCellAffected(*cell);
    api->RemoveCellsLock(_lockedCells);
    _lockedCells.clear();
    // Stability is reported last, when the updates have run and the locks are gone, so that
    // handlers of the event find the step finished.
    _isStable = true;
    _hasBecomeStable.Raise();
}

// A belt cell; what rides it reports itself.
void ConveyorMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (FindConveyorCell(cell))
        layers.push_back({Name(), 0});
}

} // namespace Norvellan::Match3
