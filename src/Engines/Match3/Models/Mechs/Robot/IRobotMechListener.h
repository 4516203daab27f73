#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Robot;

// The robot element's view. The selection made at load is not announced.
class IRobotMechListener : public Match3Core::IMechListener {
public:
    virtual ~IRobotMechListener() = default;
    // Before the charge is added, so before OnRobotActivated.
    virtual void OnRobotGotCharge(Robot& robot) = 0;
    virtual void OnRobotActivated(Robot& robot) = 0;
    // The entered cell's tile, if any, is in swappingTile and unfixed.
    virtual void OnRobotSwapProcessStarted(Robot& robot) = 0;
    // SWAP_TIME later: the tile is fixed in the cell left and the robot stands on the next one.
    virtual void OnRobotSwapProcessFinished(Robot& robot) = 0;
    // swappingTile already holds the tile that took the old one's place.
    virtual void OnRobotSwapProcessSwappingTileExchanged(Robot& robot) = 0;
    virtual void OnRobotDeactivated(Robot& robot, bool withError) = 0;
    // Out of the robot list.
    virtual void OnRobotFinishedRoad(Robot& robot) = 0;
    virtual void OnRobotSelectedForCharge(Robot& robot) = 0;
    virtual void OnRobotDeselectedForCharge(Robot& robot) = 0;
};

} // namespace Norvellan::Match3
