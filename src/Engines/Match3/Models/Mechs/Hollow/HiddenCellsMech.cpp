/*
 * Keeps each hidden cell in two places, a flag in the board cell and an entry in the list; Load
 * sets both and UncoverCell clears both. Hits, tile protection and layer reports go by the flag,
 * while the jet marking walks the active page and tests it. Snapshots here carry just the list, so
 * the cells' own flags must be restored with it.
 */
#include "Engines/Match3/Models/Mechs/Hollow/HiddenCellsMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObject.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObjectOwnMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

void HiddenCellsMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    for (const Match3Core::GridCell& pos : LevelCells(level)) {
        BoardCell* cell = api->GetBoardCell(pos);
        if (!cell)
            throw Match3Core::M3Exception(*this, std::string(Name()) + " cell " + pos.ToString() + " is off the board!");
        // A cell listed twice in the level is entered once.
        if (IsHidden(*cell))
            continue;
        cell->*_flag = true;
        _hiddenCells.push_back(cell);
    }
    _multiCellObjectOwnMechs = api->GetMechsOfType<IMultiCellObjectOwnMech>();
}

void HiddenCellsMech::SaveState(Match3Core::BaseMechState& state)
{
    Match3Core::TypedState<HiddenCellsMechState>(*this, state).cells = _hiddenCells;
}

void HiddenCellsMech::LoadState(const Match3Core::BaseMechState& state)
{
    _hiddenCells = Match3Core::TypedState<HiddenCellsMechState>(*this, state).cells;
}

void HiddenCellsMech::ReactOnCellHit(BoardCell& targetCell, Hit& hit)
{
    if (!IsHidden(targetCell))
        return;
    // Stopped before the hypothetical check, so that a trial hit is shielded like a real one yet
    // uncovers nothing.
    hit.Stop();
    if (hit.IsHypo())
        return;
    UncoverCell(targetCell);
    // With an object over A, B and C, where A and B are hidden, a hit on A uncovers A, then B, and
    // passes over C.
    for (IMultiCellObjectOwnMech* owner : _multiCellObjectOwnMechs)
        if (IMultiCellObject* object = owner->GetMultiCellObjectAtCell(targetCell))
            for (BoardCell* cell : object->EnumerateOwnCells())
                if (cell != &targetCell && IsHidden(*cell))
                    UncoverCell(*cell);
}

void HiddenCellsMech::MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                                   Hit& /*hypoHit*/)
{
    marker.MarkHitCell(targetCell, 1);
}

bool HiddenCellsMech::TestAllowsTileHit(Tile& tile)
{
    // A tile with no fixed cell is not refused here.
    return !tile.fixedCell || !IsHidden(*tile.fixedCell);
}

void HiddenCellsMech::UncoverCell(BoardCell& cell)
{
    // Flag and list are cleared before the hook and the event, so their handlers already find the
    // cell open.
    cell.*_flag = false;
    std::erase(_hiddenCells, &cell);
    OnCellUncovered(cell);
    _cellUnhideEvent.Raise(cell);
    api->ScheduleAction(CELL_STATE_UPDATE_DELAY, [this, &cell] { api->UpdateStateForCell(cell); });
}

void HiddenCellsMech::MarkJetHitCellsForEdgeElementsRemoval(IJetHitCellMarker& marker)
{
    auto* hits = api->FindMech<HitMech>();
    if (!hits)
        return;
    // A neighbour that is missing, disabled or itself hidden does not count as open.
    const auto opensOnto = [this](BoardCell* neighbour) {
        return neighbour && neighbour->IsEnabled() && !IsHidden(*neighbour);
    };
    // In a single row of hidden, hidden, open, just the middle cell is marked; the first has no
    // open neighbour yet.
    for (BoardCell* cell : api->ActivePageEnabledBoardCells())
        if (IsHidden(*cell) && (opensOnto(cell->LeftCell) || opensOnto(cell->RightCell) || opensOnto(cell->UpCell) ||
                                opensOnto(cell->DownCell)))
            hits->MarkJetHitCellsForCellHitReaction(marker, *cell, *this, 1, 0, 0);
}

void HiddenCellsMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (cell.*_flag)
        layers.push_back({Name(), 0});
}

} // namespace Norvellan::Match3
