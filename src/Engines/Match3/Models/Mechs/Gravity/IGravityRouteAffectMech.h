#pragma once

#include "Engines/Match3/Models/Mechs/Gravity/RouteLink.h"

namespace Norvellan::Match3 {

class BoardCell;
class IJetHitCellMarker;

// A board element that blocks or steers falling tiles (boxes, ice, gifts,
// popcorn, envelopes, blankets, wallpaper, pipes). When an answer changes the
// element tells the engine through MechApi::OnGravityRouteAffected.
class IGravityRouteAffectMech {
public:
    virtual ~IGravityRouteAffectMech() = default;
    // False forbids tiles to move from fromCell into toCell by a move of routeType.
    virtual bool AllowsGravityRoute(BoardCell& fromCell, BoardCell& toCell, RouteLink::MovingType routeType) = 0;
    // False forbids a generator to feed toCell.
    virtual bool AllowsGravityRouteFromGenerator(BoardCell& toCell) = 0;
    // Drops whatever the mech does to routes at the cell (a progression page is being left).
    virtual void RemoveGravityRouteAffectionAtCell(BoardCell& targetCell) = 0;
    // Marks the jet targets whose hits would make the mech allow the route.
    virtual void MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell,
                                                         BoardCell& toCell, RouteLink::MovingType routeType) = 0;
};

} // namespace Norvellan::Match3
