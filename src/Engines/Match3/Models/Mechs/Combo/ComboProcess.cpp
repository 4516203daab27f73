/*
 * Holds what running combos share: the bindings, the two start cells and helpers over the mech
 * API. SetParentCombo must run before Start, because the helpers use the mech and API pointers
 * directly. Concrete processes chain their steps with Schedule, and the last step calls SetIsDone,
 * which passes the process to the combo mech. Release clears the bindings and cells and returns
 * the instance to its combo.
 */
#include "Engines/Match3/Models/Mechs/Combo/ComboProcess.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"
#include "Engines/Match3/Models/Mechs/Combo/Combo.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Utils/M3DownCast.h"

#include <stdexcept>

namespace Norvellan::Match3 {

void ComboProcess::SetParentCombo(Combo& parentCombo)
{
    _parentCombo = &parentCombo;
    _comboMech = parentCombo.comboMech;
    _api = _comboMech ? &_comboMech->Api() : nullptr;
}

void ComboProcess::Release()
{
    _fromCell = nullptr;
    _toCell = nullptr;
    // Kept in a local because the field is cleared before the call; a second Release finds null
    // here and does not return the instance twice.
    Combo* combo = _parentCombo;
    _parentCombo = nullptr;
    _comboMech = nullptr;
    _api = nullptr;
    // Last: the pool may hand the instance out again at once.
    if (combo)
        combo->ReleaseProcessInstance(*this);
}

std::vector<BoardCell*> ComboProcess::InvolvedCells() const
{
    // Before Start and after Release both entries are null, so the list has two elements even
    // then.
    return {_fromCell, _toCell};
}

bool ComboProcess::HasInvolvedCell(const BoardCell& cell) const
{
    return _fromCell == &cell || _toCell == &cell;
}

Tile* ComboProcess::SelectTileFromStartCells(int targetTileMechId) const
{
    Tile* fromTile = _fromCell ? _fromCell->fixedTile : nullptr;
    if (fromTile && fromTile->ParentMech() && fromTile->ParentMech()->Id() == targetTileMechId)
        return fromTile;
    // Falls back without checking the id: when a jet is swiped onto a colour bomb, the id test
    // fails for the jet and the bomb is returned.
    return _toCell ? _toCell->fixedTile : nullptr;
}

Tile* ComboProcess::SelectAnotherTileFromStartCells(const Tile* sourceTile) const
{
    Tile* fromTile = _fromCell ? _fromCell->fixedTile : nullptr;
    if (sourceTile == fromTile)
        return _toCell ? _toCell->fixedTile : nullptr;
    return fromTile;
}

void ComboProcess::SetIsDone()
{
    if (!_comboMech)
        throw std::logic_error("combo process is not running");
    _comboMech->OnComboProcessDone(*this);
}

void ComboProcess::StoreCells(BoardCell& fromCell, BoardCell& toCell)
{
    _fromCell = &fromCell;
    _toCell = &toCell;
}

HitMech& ComboProcess::Hits() const
{
    auto* hitMech = Match3Core::M3DownCast<Match3::HitMech>(_api->HitMech());
    if (!hitMech)
        throw Match3Core::M3Exception(*_comboMech, "hit mech required!");
    return *hitMech;
}

LineMech& ComboProcess::Lines() const
{
    auto* lineMech = Match3Core::M3DownCast<Match3::LineMech>(_api->LineMech());
    if (!lineMech)
        throw Match3Core::M3Exception(*_comboMech, "line mech required!");
    return *lineMech;
}

JetMech& ComboProcess::Jets() const
{
    auto* jetMech = Match3Core::M3DownCast<Match3::JetMech>(_api->JetMech());
    if (!jetMech)
        throw Match3Core::M3Exception(*_comboMech, "jet mech required!");
    return *jetMech;
}

IBoostTileMech* ComboProcess::BoostMechOf(const Tile* tile) const
{
    return tile ? IBoostTileMech::OfTile(*_api, *tile) : nullptr;
}

void ComboProcess::KillBoostTile(Tile* tile) const
{
    // A null tile or one with no booster mech is passed over, so callers need no check.
    if (IBoostTileMech* mech = BoostMechOf(tile))
        mech->TryKillTile(*tile);
}

void ComboProcess::RaiseCellHit(BoardCell& cell)
{
    _comboMech->BeforeCellHitFromProcessEventInvoke(*this, cell);
}

void ComboProcess::LockCell(BoardCell& cell, int delay) const
{
    _api->AddTemporaryCellLock(cell, delay);
}

void ComboProcess::Schedule(int delay, std::function<void()> step) const
{
    // Steps capture a bare this and read the bindings when they run, so Release must not come
    // while one is pending.
    _api->ScheduleAction(delay, std::move(step));
}

} // namespace Norvellan::Match3
