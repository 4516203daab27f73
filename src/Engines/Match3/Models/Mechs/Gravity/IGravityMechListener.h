#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class GravityMoveProcess;
class Tile;

// The gravity view. The mech calls it and never waits; the view animates a
// running process with GravityMoveProcess::GetExpectedTilePosition.
class IGravityMechListener : public Match3Core::IMechListener {
public:
    virtual ~IGravityMechListener() = default;
    virtual void OnGravityMoveProcessStarted(GravityMoveProcess& process) = 0;
    virtual void OnGravityMoveProcessTileExchanged(GravityMoveProcess& moveProcess, Tile& srcTile, Tile& destTile) = 0;
    virtual void OnGravityMoveProcessFinished(GravityMoveProcess& process) = 0;
    virtual void OnProcessProlonged(GravityMoveProcess& process) = 0;
};

} // namespace Norvellan::Match3
