#pragma once

#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BoardCell;
class IJetStartController;
class JetFlightProcess;

// The jet view.
class IJetMechListener : public Match3Core::IMechListener {
public:
    virtual ~IJetMechListener() = default;
    // A jet has started, before its first leg.
    virtual void OnJetProcessStart(JetFlightProcess& process) = 0;
    // A leg starts; isTemporary for the take-off and waiting legs (circling).
    virtual void OnJetProcessFlightStart(JetFlightProcess& process, const Match3Core::GridPoint& toPoint, int duration,
                                         bool isTemporary) = 0;
    // The jet lands, before the landing hit.
    virtual void OnJetProcessEnd(JetFlightProcess& process) = 0;
    // A launch pattern is about to strike the cell.
    virtual void OnJetWaveProcessHitCell(BoardCell& cell) = 0;
    // A jet process was made; its launch pattern runs next.
    virtual void OnJetLaunchHits(IJetStartController& startController, BoardCell& startCell) = 0;
};

} // namespace Norvellan::Match3
