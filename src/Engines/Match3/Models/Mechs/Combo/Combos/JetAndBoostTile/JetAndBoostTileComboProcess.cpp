/*
 * Sends out a jet that carries the other booster's effect to a target. Start finds the two tiles,
 * takes effect options from both mechs and makes this process the jet's finish controller.
 * PerformJetFinalEffect then moves the stored options to the target and schedules
 * TriggerBoostEffect, the only step here that calls SetIsDone. EnumerateAffectedCells works out
 * the cells a carried line or bomb would cover. The booster's mech, id and options are set in
 * Start, must last until the landing and are cleared by Release.
 */
#include "Engines/Match3/Models/Mechs/Combo/Combos/JetAndBoostTile/JetAndBoostTileComboProcess.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostEffectOptions.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetControllers.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineBoostEffectOptions.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboMech.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/JetAndBoostTile/IJetAndBoostTileComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/JetAndBoostTile/JetAndBoostTileCombo.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"

namespace Norvellan::Match3 {

using Match3Core::GridCell;
using Match3Core::GridDir;
using Match3Core::GridOrient;

void JetAndBoostTileComboProcess::Start(BoardCell& fromCell, BoardCell& toCell)
{
    StoreCells(fromCell, toCell);
    JetMech& jetMech = Jets();
    Tile* jetTile = SelectTileFromStartCells(MechId::JET);
    Tile* otherTile = SelectAnotherTileFromStartCells(jetTile);
    _boostMech = BoostMechOf(otherTile);
    _boostMechId = otherTile && otherTile->ParentMech() ? otherTile->ParentMech()->Id() : 0;
    // Has to come before the lines below, which dereference both tiles and the booster's mech.
    if (!_boostMech || !jetTile)
        throw Match3Core::M3Exception(*ComboMech(), "jet combo needs a jet and another booster!");
    _boostEffectOptions = _boostMech->GetEffectOptions(*otherTile, nullptr);
    JetBoostEffectOptions* jetOptions = jetMech.GetEffectOptions(*jetTile, nullptr);
    // The jet leaves the to-cell whichever cell held it.
    jetOptions->Init(toCell.Pos(), nullptr);
    jetOptions->SetEpicenterIncludedInProcess();
    jetOptions->SetStartController(&JetStartControllerFactory::GetPlus());
    // The landing calls back into this object, so the process must stay alive for the whole
    // flight.
    jetOptions->SetFinishController(this);
    LockCell(fromCell, START_CELLS_LOCK_TIME);
    LockCell(toCell, START_CELLS_LOCK_TIME);
    if (auto& listeners = TypedParentCombo()->listeners; !listeners.Empty())
        listeners.Notify(&IJetAndBoostTileComboListener::OnJetAndBoostTileComboProcessStarted, fromCell.fixedTile,
                         toCell.fixedTile);
    Schedule(BLOW_DELAY, [this, jetOptions] { Jets().TriggerBoostEffect(*jetOptions); });
    // The kills come last because the option lookups and the listeners above work on the tiles
    // while they are still in place.
    _boostMech->TryKillTile(*otherTile);
    jetMech.TryKillTile(*jetTile);
}

void JetAndBoostTileComboProcess::Release()
{
    _boostMech = nullptr;
    _boostMechId = 0;
    _boostEffectOptions = nullptr;
    ComboProcessOf::Release();
}

void JetAndBoostTileComboProcess::EnumerateAffectedCells(BoardCell& centerCell, std::vector<BoardCell*>& cells)
{
    switch (_boostMechId) {
    case MechId::LINE: {
        const auto* lineOptions = dynamic_cast<const LineBoostEffectOptions*>(_boostEffectOptions);
        EnumerateAffectedCellsForLine(centerCell, lineOptions ? lineOptions->lineOrient : GridOrient::NONE, cells);
        return;
    }
    case MechId::BOMB: EnumerateAffectedCellsForBomb(centerCell, cells); return;
    default: throw Match3Core::M3Exception(*ComboMech(), "unknown boost");
    }
}

void JetAndBoostTileComboProcess::EnumerateAffectedCellsForLine(BoardCell& centerCell, GridOrient lineOrient,
                                                                std::vector<BoardCell*>& cells) const
{
    // Anything but HOR is treated as vertical, NONE included.
    const GridDir firstDir = lineOrient == GridOrient::HOR ? GridDir::LEFT : GridDir::UP;
    const GridDir secondDir = lineOrient == GridOrient::HOR ? GridDir::RIGHT : GridDir::DOWN;
    // Replaces whatever the caller's vector held; the centre always comes first.
    cells.assign(1, &centerCell);
    BoardCell* first = &centerCell;
    BoardCell* second = &centerCell;
    // One round adds the next cell of each side still going; once one side
    // has reached the edge each cell of the other uses up a round.
    for (int round = 0; round < LINE_REACH; ++round) {
        bool added = false;
        // A side that runs out of cells becomes null and is skipped from then on. With 2 cells to
        // the left and 12 to the right, the left adds 2 and the right stops at 10, so the result
        // has 1 + 2 + 10 = 13 cells.
        if (first && (first = first->GetAdjCell(firstDir))) {
            cells.push_back(first);
            added = true;
        }
        if (second && (second = second->GetAdjCell(secondDir))) {
            cells.push_back(second);
            added = true;
        }
        if (!added)
            break;
    }
}

// Builds a 5 by 5 square without its four corners, nearest cells first: 1 + 4 + 4 + 4 + 8 = 21
// cells on an open board. Each cell is reached by a single path, so a missing neighbour also drops
// the cells found through it: with no left cell, six go and 15 remain.
void JetAndBoostTileComboProcess::EnumerateAffectedCellsForBomb(BoardCell& centerCell,
                                                                std::vector<BoardCell*>& cells) const
{
    cells.assign(1, &centerCell);
    const auto add = [&cells](BoardCell* cell) {
        if (cell)
            cells.push_back(cell);
        return cell;
    };
    // Passes null along, so a path that has left the board stays empty without a check at each
    // step.
    const auto step = [](BoardCell* cell, GridDir dir) { return cell ? cell->GetAdjCell(dir) : nullptr; };
    BoardCell* left = add(centerCell.GetAdjCell(GridDir::LEFT));
    BoardCell* right = add(centerCell.GetAdjCell(GridDir::RIGHT));
    BoardCell* up = add(centerCell.GetAdjCell(GridDir::UP));
    BoardCell* down = add(centerCell.GetAdjCell(GridDir::DOWN));
    add(step(left, GridDir::UP));
    add(step(left, GridDir::DOWN));
    add(step(right, GridDir::UP));
    add(step(right, GridDir::DOWN));
    BoardCell* left2 = add(step(left, GridDir::LEFT));
    BoardCell* right2 = add(step(right, GridDir::RIGHT));
    BoardCell* up2 = add(step(up, GridDir::UP));
    BoardCell* down2 = add(step(down, GridDir::DOWN));
    add(step(left2, GridDir::UP));
    add(step(left2, GridDir::DOWN));
    add(step(right2, GridDir::UP));
    add(step(right2, GridDir::DOWN));
    add(step(up2, GridDir::LEFT));
    add(step(up2, GridDir::RIGHT));
    add(step(down2, GridDir::LEFT));
    add(step(down2, GridDir::RIGHT));
}

void JetAndBoostTileComboProcess::PerformJetFinalEffect(BoardCell& targetCell, MechApi& /*api*/)
{
    BoostEffectOptions* options = _boostEffectOptions;
    if (!options)
        return;
    // Centred on the target, a child of this combo, the epicentre left out.
    options->Init(targetCell.Pos(), this);
    RaiseCellHit(targetCell);
    // The 400 ms lock outlasts the 150 ms wait, so the target still has 250 ms of it left when the
    // booster's effect goes off.
    LockCell(targetCell, TARGET_LOCK_TIME);
    BoardCell* target = &targetCell;
    Schedule(BOOST_TRIGGER_DELAY, [this, target, options] { TriggerBoostEffect(*target, *options); });
}

void JetAndBoostTileComboProcess::TriggerBoostEffect(BoardCell& targetCell, BoostEffectOptions& options)
{
    // The carried effect leaves out its centre, so the target gets its own strong hit here.
    Hits().HitOneCellOnly(targetCell, HitStrength::Strong, 0, 0);
    _boostMech->TriggerBoostEffect(options);
    // Comes after the trigger, which still needs _boostMech; Release sets that to null.
    SetIsDone();
}

} // namespace Norvellan::Match3
