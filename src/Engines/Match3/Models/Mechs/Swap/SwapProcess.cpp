/*
 * Fills a pooled swap process for one run and wipes it before reuse; the start time and duration
 * survive the wipe, since the next load overwrites them.
 */
#include "Engines/Match3/Models/Mechs/Swap/SwapProcess.h"

namespace Norvellan::Match3 {

void SwapProcess::Load(BoardCell& processFromCell, BoardCell& processToCell, Tile* processFromTile,
                       Tile* processToTile, DoneHandler processOnDoneHandler, int processStartTime,
                       int processDuration)
{
    fromCell = &processFromCell;
    toCell = &processToCell;
    fromTile = processFromTile;
    toTile = processToTile;
    onDoneHandler = std::move(processOnDoneHandler);
    isDone = false;
    startTime = processStartTime;
    duration = processDuration;
}

void SwapProcess::Clear()
{
    fromCell = nullptr;
    toCell = nullptr;
    fromTile = nullptr;
    toTile = nullptr;
    // Dropping the handler also releases whatever it captured, which an idle pooled process would
    // otherwise hold.
    onDoneHandler = nullptr;
    isDone = false;
}

} // namespace Norvellan::Match3
