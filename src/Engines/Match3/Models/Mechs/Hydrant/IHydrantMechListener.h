#pragma once

#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BoardCell;
class Hydrant;
class HydrantWaveProcess;

// The hydrant view's slot on the mech.
class IHydrantMechListener : public Match3Core::IMechListener {
public:
    virtual ~IHydrantMechListener() = default;
    // After every charge, with the new charge count.
    virtual void OnHydrantTriggered(Hydrant& hydrant) = 0;
    // The third charge starts the strike.
    virtual void OnHydrantStrike(Hydrant& fromHydrant) = 0;
    // For each outlet's wave, from the hydrant's cell.
    virtual void OnHydrantWaveProcessStarted(BoardCell& epicenter, HydrantWaveProcess& process) = 0;
    // A wave ended at the last cell it reached; null when it was dropped with
    // the round, whose board may be gone by then.
    virtual void OnHydrantWaveProcessDone(HydrantWaveProcess& process, BoardCell* endCell) = 0;
    // Before each cell hit of a wave.
    virtual void OnHydrantWaveProcessHitCell(BoardCell& hitCell, Match3Core::GridDir dir) = 0;
};

} // namespace Norvellan::Match3
