/*
 * Collects planned changes of gravity out-directions and applies them together on commit. Each
 * planned cell holds one slot, found through a map keyed by the cell's address.
 * CommitChangedOutDirs first zeroes pairs of cells that would point at each other, then writes the
 * directions, tells the route links, raises the event and drops the plans. Until the directions
 * are written, outDir keeps the old value while GetPlannedOutDirForCell gives the coming one.
 */
#include "Engines/Match3/Models/Mechs/Gravity/OutDirApi.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityOutDirChangeMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkRegistry.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Portal/PortalMech.h"

#include <stdexcept>

namespace Norvellan::Match3 {

using Match3Core::GridDir;

OutDirApi::OutDirApi(GravityMech& mech) : _mech(mech) {}

void OutDirApi::ChangeOutDirForCell(BoardCell& boardCell, GridDir newOutDir)
{
    GravityCell& cell = *boardCell.gravityCell;
    // Planning the present direction means no change, so an earlier plan is withdrawn: for a cell
    // facing down, planning left and then down leaves nothing to commit.
    if (newOutDir == cell.outDir)
        RemovePlan(cell);
    else
        SetPlan(cell, newOutDir);
}

void OutDirApi::ChangeOutDirForCell(GravityCell& gravCell, GridDir newOutDir)
{
    // Unlike the board-cell overload, this one refuses a second plan for a cell and keeps a plan
    // equal to the present direction.
    if (_slotByCell.ContainsKey(&gravCell))
        throw std::invalid_argument("An item with the same key has already been added.");
    SetPlan(gravCell, newOutDir);
}

GridDir OutDirApi::GetPlannedOutDirForCell(const GravityCell& gravCell) const
{
    const int* slot = _slotByCell.Find(&gravCell);
    return slot ? _slots[static_cast<std::size_t>(*slot)].dir : gravCell.outDir;
}

void OutDirApi::FixInvalidPlannedOutDirs()
{
    MechApi& api = _mech.Api();
    PortalMech* portalMech = _mech.GetPortalMech();
    for (BoardCell* boardCell : api.EnabledBoardCells()) {
        GravityCell& cell = *boardCell->gravityCell;
        const GridDir planned = GetPlannedOutDirForCell(cell);
        if (planned == GridDir::ZERO)
            continue;
        const Match3Core::GridEdge edge = boardCell->Pos().GetEdge(planned);
        const PortalMech::Portal* portal = portalMech ? portalMech->GetPortalOnEdge(edge) : nullptr;
        BoardCell* other = nullptr;
        GridDir facing;
        if (portal) {
            const PortalGatewayLayout& own = PortalMech::GetPortalGatewayLayoutFromPos(*portal, boardCell->Pos());
            const PortalGatewayLayout& another = portal->GetAnotherGateway(own);
            // Through a portal the neighbour is the cell at the other gateway, and it faces back
            // when its direction is that gateway's side.
            other = api.GetBoardCell(another.Pos);
            facing = another.Dir;
        } else {
            other = boardCell->GetAdjCell(planned);
            facing = planned.BackDir();
        }
        // Planned directions are compared, so a cell without a plan counts with its present one
        // and may gain a plan to zero here.
        if (other && other->gravityCell && GetPlannedOutDirForCell(*other->gravityCell) == facing) {
            ChangeOutDirForCell(*boardCell, GridDir::ZERO);
            ChangeOutDirForCell(*other, GridDir::ZERO);
        }
    }
}

void OutDirApi::CommitChangedOutDirs()
{
    FixInvalidPlannedOutDirs();
    _changedCells.clear();
    for (const Plan& plan : _slots) {
        if (!plan.cell)
            continue;
        plan.cell->outDir = plan.dir;
        _changedCells.push_back(plan.cell);
    }
    if (!_changedCells.empty())
        _mech.Links().OnPlanInputsChanged();
    // Raised even when the list is empty, and only after every outDir is written.
    OutDirsChangedForCells.Raise(_changedCells);
    Clear();
}

void OutDirApi::Clear()
{
    _slots.clear();
    _freeSlots.clear();
    _slotByCell.Clear();
    _plannedCount = 0;
}

std::vector<GravityCell*> OutDirApi::PlannedCells() const
{
    std::vector<GravityCell*> cells;
    for (const Plan& plan : _slots)
        if (plan.cell)
            cells.push_back(plan.cell);
    return cells;
}

void OutDirApi::SetPlan(GravityCell& cell, GridDir dir)
{
    if (const int* slot = _slotByCell.Find(&cell)) {
        _slots[static_cast<std::size_t>(*slot)].dir = dir;
        return;
    }
    int slot;
    // Reuse means slot order can differ from planning order: plan A, B, C, withdraw B, plan D, and
    // commit reports A, D, C.
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<int>(_slots.size());
        _slots.emplace_back();
    }
    _slots[static_cast<std::size_t>(slot)] = Plan{&cell, dir};
    _slotByCell.Add(&cell, slot);
    ++_plannedCount;
}

void OutDirApi::RemovePlan(GravityCell& cell)
{
    const int* slot = _slotByCell.Find(&cell);
    if (!slot)
        return;
    const int index = *slot;
    // Emptied in place, not erased, because the map stores indexes that erasing would shift; the
    // null cell makes commit skip it.
    _slots[static_cast<std::size_t>(index)] = Plan{};
    _freeSlots.push_back(index);
    _slotByCell.Remove(&cell);
    --_plannedCount;
}

void OutDirApi::MarkJetHitCellsForOutDirChange(IJetHitCellMarker& marker, GravityCell& targetCell, GridDir targetDir)
{
    if (auto* water = _mech.Api().FindMech<IGravityOutDirChangeMech>(MechId::WATER))
        water->MarkJetHitCellsForGravityOutDirChange(marker, *targetCell.boardCell, targetDir);
}

} // namespace Norvellan::Match3
