/*
 * Fires two batches of parallel line effects round the to-cell, the first along the line tile's
 * orientation and the second across it. Start finds the line and the bomb in whichever cell holds
 * them, locks both cells and sets the timers; LaunchEffectsBatch fires a line from each position
 * GetStartPositions returns. The orientation travels inside the timers' lambdas, so it needs no
 * field.
 */
#include "Engines/Match3/Models/Mechs/Combo/Combos/LineAndBomb/LineAndBombComboProcess.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineTile.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/LineAndBomb/ILineAndBombComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/LineAndBomb/LineAndBombCombo.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

namespace Norvellan::Match3 {

using Match3Core::GridCell;
using Match3Core::GridOrient;

void LineAndBombComboProcess::Start(BoardCell& fromCell, BoardCell& toCell)
{
    StoreCells(fromCell, toCell);
    if (auto& listeners = TypedParentCombo()->listeners; !listeners.Empty())
        listeners.Notify(&ILineAndBombComboListener::OnLineAndBombComboProcessStarted, fromCell.fixedTile,
                         toCell.fixedTile);
    Tile* lineTile = SelectTileFromStartCells(MechId::LINE);
    Tile* bombTile = SelectTileFromStartCells(MechId::BOMB);
    LockCell(toCell, PRIMARY_LAUNCH_DELAY);
    LockCell(fromCell, PRIMARY_LAUNCH_DELAY);
    // Read now: the tile is killed below.
    const auto* line = dynamic_cast<const LineTile*>(lineTile);
    const GridOrient orient = line ? line->orient : GridOrient::NONE;
    Schedule(PRIMARY_LAUNCH_DELAY, [this, orient] { LaunchEffectsBatch(orient); });
    Schedule(SECONDARY_LAUNCH_DELAY, [this, orient] { LaunchEffectsBatch(orient.OrthoOrient()); });
    Schedule(DONE_DELAY, [this] { SetIsDone(); });
    KillBoostTile(bombTile);
    KillBoostTile(lineTile);
}

std::array<GridCell, 3> LineAndBombComboProcess::GetStartPositions(bool isVertical) const
{
    const GridCell center = ToCell()->Pos();
    // The starts are spread across the direction of the lines: side by side for vertical ones,
    // stacked for the rest.
    if (isVertical)
        return {center, center.LeftCell(), center.RightCell()};
    return {center, center.UpCell(), center.DownCell()};
}

void LineAndBombComboProcess::LaunchEffectsBatch(GridOrient orient)
{
    MechApi& api = *Api();
    LineMech& lineMech = Lines();
    for (const GridCell& pos : GetStartPositions(orient == GridOrient::VER)) {
        // At the edge the band narrows: a to-cell in the leftmost column gives two vertical lines
        // instead of three.
        if (!api.IsPosOnBoard(pos))
            continue;
        BoardCell* cell = api.GetBoardCell(pos);
        if (!cell)
            continue;
        auto& options = lineMech.GetEffectOptions(pos, orient);
        RaiseCellHit(*cell);
        lineMech.TriggerBoostEffect(options);
        LockCell(*cell, BAND_CELL_LOCK_TIME);
        // These options are not told to include the epicentre, so the start cell is hit here. The
        // to-cell starts a line in both batches and so gets this hit twice.
        Hits().HitOneCellOnly(*cell, HitStrength::Strong, 0, 0);
    }
}

} // namespace Norvellan::Match3
