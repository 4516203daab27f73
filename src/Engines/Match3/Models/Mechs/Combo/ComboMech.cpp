/*
 * Runs the combos that start when two boost tiles are swapped. A gesture enters through
 * TryPerformNearbyPosAction, StartComboProcess picks the combo and starts one of its processes,
 * and OnComboProcessDone takes the process out again. The list of running processes is the shared
 * state: the blocking queries, the tile-fix notice and the stable and unstable events all depend
 * on whether it is empty. Starting a process switches on four hook flags, and the matching hooks
 * switch them off when they are next asked with an empty list.
 */
#include "Engines/Match3/Models/Mechs/Combo/ComboMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/ColorBombAndBoostTile/ColorBombAndBoostTileCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/ColorBombAndBoostTile/IColorBombAndBoostTileComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleBomb/DoubleBombCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleBomb/IDoubleBombComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleColorBomb/DoubleColorBombCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleColorBomb/IDoubleColorBombComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleJet/DoubleJetCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleJet/IDoubleJetComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleLine/DoubleLineCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleLine/IDoubleLineComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/JetAndBoostTile/IJetAndBoostTileComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/JetAndBoostTile/JetAndBoostTileCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/LineAndBomb/ILineAndBombComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/LineAndBomb/LineAndBombCombo.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnAction.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <string>

namespace Norvellan::Match3 {

// The combos in the order they are asked, made in one block with their mech.
struct ComboMech::ComboSet {
    // Order matters, because the first combo that accepts a pair wins. The _combos array in the
    // constructor repeats this order and is what the lookup walks, so keep the two in step.
    DoubleColorBombCombo doubleColorBomb;
    ColorBombAndBoostTileCombo colorBombAndBoostTile;
    DoubleJetCombo doubleJet;
    JetAndBoostTileCombo jetAndBoostTile;
    DoubleBombCombo doubleBomb;
    LineAndBombCombo lineAndBomb;
    DoubleLineCombo doubleLine;
};

// _comboSet is declared before _combos in the class, so it exists by the time the addresses of its
// members are taken.
ComboMech::ComboMech()
    : _comboSet(std::make_unique<ComboSet>()),
      _combos{&_comboSet->doubleColorBomb, &_comboSet->colorBombAndBoostTile, &_comboSet->doubleJet,
              &_comboSet->jetAndBoostTile,  &_comboSet->doubleBomb,            &_comboSet->lineAndBomb,
              &_comboSet->doubleLine}
{
    for (Combo* combo : _combos)
        combo->comboMech = this;
}

// Defaulted here rather than in the header, because the unique_ptr can delete a ComboSet only
// where that type is complete.
ComboMech::~ComboMech() = default;

void ComboMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    for (const auto& combo : _combos)
        combo->Load(*api);
}

void ComboMech::Dispose()
{
    // The combos go first, since they release their running processes; _processes holds plain
    // pointers to those and must be cleared afterwards.
    for (const auto& combo : _combos)
        combo->Dispose();
    _processes.clear();
    // The combos' views hear the end of the mech that owns them.
    EndListeners(_comboSet->doubleColorBomb.listeners);
    EndListeners(_comboSet->colorBombAndBoostTile.listeners);
    EndListeners(_comboSet->doubleJet.listeners);
    EndListeners(_comboSet->jetAndBoostTile.listeners);
    EndListeners(_comboSet->doubleBomb.listeners);
    EndListeners(_comboSet->lineAndBomb.listeners);
    EndListeners(_comboSet->doubleLine.listeners);
}

bool ComboMech::TryPerformNearbyPosAction(BoardCell& fromCell, BoardCell& toCell)
{
    if (!fromCell.fixedTile || !toCell.fixedTile || !IBoostTileMech::OfTile(*api, *fromCell.fixedTile)
        || !IBoostTileMech::OfTile(*api, *toCell.fixedTile))
        return false;
    // Both cells are compared with both ends, as a gesture may run either way: while a combo from
    // A to B runs, a swap from B to C is refused because B is taken.
    for (const ComboProcess* process : _processes) {
        if (process->FromCell() == &fromCell || process->ToCell() == &toCell || process->FromCell() == &toCell
            || process->ToCell() == &fromCell)
            return false;
    }
    StartComboProcess(fromCell, toCell);
    return true;
}

void ComboMech::StartComboProcess(BoardCell& fromCell, BoardCell& toCell)
{
    // Both cells must hold a fixed tile here. TryPerformNearbyPosAction has checked that; a direct
    // caller has to do so itself.
    Combo& combo = GetComboByStartTileTypes(fromCell.fixedTile->ParentMech()->Id(), toCell.fixedTile->ParentMech()->Id());
    ComboProcess& process = combo.GetProcessInstance();
    process.SetParentCombo(combo);
    // The process is listed and the flags are set before Start, so hooks called while it starts
    // already see a running combo. With the list still empty they would switch their flags off
    // again.
    _processes.push_back(&process);
    SetHearsTileFixes(true);
    SetMayRefuseFixTiles(true);
    SetMayRefuseTileHits(true);
    SetMayHoldGravityMoves(true);
    combo.AddProcess(process);
    process.Start(fromCell, toCell);
    // Raised only on the step from none to one; a second combo started beside the first stays
    // silent.
    if (_processes.size() == 1)
        _hasBecomeUnstable.Raise();
    if (auto* turnMech = api->FindMech<TurnMech>())
        turnMech->SpendTurn(TurnAction(fromCell.Pos(), toCell.Pos()));
    _parquetCarryProcessStartEvent.Raise(process);
}

Combo& ComboMech::GetComboByStartTileTypes(int tile1MechId, int tile2MechId) const
{
    for (const auto& combo : _combos)
        if (combo->TestTileTypesAcceptableForStart(tile1MechId, tile2MechId))
            return *combo;
    throw std::runtime_error("combo is not found for boost mech ids: " + std::to_string(tile1MechId) + " and "
                             + std::to_string(tile2MechId));
}

void ComboMech::OnComboProcessDone(ComboProcess& process)
{
    // Both lists drop the process before its cells are announced, or gravity and tile fixing would
    // look again and still find them blocked.
    if (Combo* combo = process.ParentCombo())
        combo->RemoveProcess(process);
    const auto it = std::find(_processes.begin(), _processes.end(), &process);
    if (it != _processes.end())
        _processes.erase(it);
    // The holds on these cells are gone: gravity and tile fixing look again.
    for (BoardCell* cell : process.InvolvedCells()) {
        if (!cell)
            continue;
        api->OnGravityMovingFromCellAffected(*cell);
        api->OnGravityMovingToCellAffected(*cell);
        api->OnFixTilesInCellAffected(*cell);
    }
    // Listeners get the process before it is released; nothing here touches it afterwards.
    _parquetCarryProcessDoneEvent.Raise(process);
    process.Release();
    // If two combos run, the end of the first leaves one in the list, so the stable event and the
    // match search wait for the second.
    if (_processes.empty()) {
        _hasBecomeStable.Raise();
        if (IMatchMech* matchMech = api->MatchMech())
            matchMech->TryDetectMatchInCells(api->UnhiddenCells());
    }
}

void ComboMech::BeforeCellHitFromProcessEventInvoke(ComboProcess& process, BoardCell& cell)
{
    if (!_cellHitMadeFromParquetCarryProcessEvent.Empty())
        _cellHitMadeFromParquetCarryProcessEvent.Raise(process, cell);
}

// Every running process of a combo is in the mech's list too: with the list
// empty no combo holds a cell or a tile. Gravity, the swap gestures and every
// hit ask, mostly with no combo running.

bool ComboMech::BlocksGravityMovingTemporary(Tile& /*tileToMove*/, BoardCell& fromCell, BoardCell& toCell)
{
    // The flag is cleared on the first question after the last combo ends, not in
    // OnComboProcessDone; StartComboProcess sets it again.
    if (_processes.empty()) {
        SetMayHoldGravityMoves(false);
        return false;
    }
    return std::any_of(_combos.begin(), _combos.end(),
                       [&](const auto& combo) { return combo->BlocksGravityMovingTemporary(fromCell, toCell); });
}

bool ComboMech::TestBlocksBoostTrigger(BoardCell& cell)
{
    if (_processes.empty())
        return false;
    return std::any_of(_combos.begin(), _combos.end(),
                       [&](const auto& combo) { return combo->TestBlocksBoostTrigger(cell); });
}

bool ComboMech::AllowsFixTilesInCell(BoardCell& targetCell)
{
    if (_processes.empty()) {
        SetMayRefuseFixTiles(false);
        return true;
    }
    // Only the two start cells refuse tiles; other cells a process involves still let them rest.
    return std::none_of(_processes.begin(), _processes.end(), [&targetCell](const ComboProcess* process) {
        return process->FromCell() == &targetCell || process->ToCell() == &targetCell;
    });
}

bool ComboMech::TestAllowsTileHit(Tile& tile)
{
    // No combo, no tile to protect: not asked again until one starts.
    if (_processes.empty()) {
        SetMayRefuseTileHits(false);
        return true;
    }
    // One refusing combo is enough to protect the tile.
    return std::all_of(_combos.begin(), _combos.end(), [&tile](const auto& combo) { return combo->TestAllowsTileHit(tile); });
}

bool ComboMech::BlocksNearbyPosActionTemporary(Tile& /*tileToMove*/, BoardCell& fromCell, BoardCell& toCell)
{
    if (_processes.empty())
        return false;
    return std::any_of(_combos.begin(), _combos.end(),
                       [&](const auto& combo) { return combo->BlocksNearbyPosActionTemporary(fromCell, toCell); });
}

bool ComboMech::BlocksNearbyPosActionFromCellTemporary(Tile& /*tileToMove*/, BoardCell& fromCell)
{
    if (_processes.empty())
        return false;
    return std::any_of(_combos.begin(), _combos.end(),
                       [&](const auto& combo) { return combo->BlocksNearbyPosActionFromCellTemporary(fromCell); });
}

void ComboMech::OnTileFixedInCell(Tile& /*fixedTile*/, BoardCell& /*fixedCell*/)
{
    // Every tile that comes to rest is told, mostly while no combo runs.
    if (_processes.empty()) {
        SetHearsTileFixes(false);
        return;
    }
    // Reaching this with a combo running and the flag off means other tile fixes may have gone
    // unheard, so it fails loudly instead of leaving a process waiting.
    if (!HearsTileFixes())
        throw Match3Core::M3Exception(*this, "a combo runs but the mech said it hears no tile fixes!");
    // By index: nothing a process does here may change the list, but stay safe.
    for (std::size_t i = 0; i < _processes.size(); ++i)
        _processes[i]->OnSomeTileFixedInCell();
}

} // namespace Norvellan::Match3
