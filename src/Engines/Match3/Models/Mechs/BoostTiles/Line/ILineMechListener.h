#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BoardCell;
class LineWaveProcess;

// The line view. The model never waits for it.
class ILineMechListener : public Match3Core::IMechListener {
public:
    virtual ~ILineMechListener() = default;
    // A wave has been set up (twice per two-wave firing).
    virtual void OnLineWaveProcessStarted(BoardCell& epicenter, LineWaveProcess& process) = 0;
    // A line effect was fired, 200 ms before its waves start.
    virtual void OnLineTileBlow(const Match3Core::GridCell& epicenter) = 0;
    // A wave has ended (or was disposed) with its front at endCell.
    virtual void OnLineWaveProcessDone(LineWaveProcess& process, BoardCell* endCell) = 0;
    // A wave is about to hit the cell.
    virtual void OnLineWaveProcessHitCell(BoardCell& hitCell, Match3Core::GridDir dir) = 0;
};

} // namespace Norvellan::Match3
