#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"

namespace Norvellan::Match3 {

// One gate of a portal: the cell it belongs to and the side of that cell it
// sits on (one of the four main directions).
struct PortalGatewayLayout {
    Match3Core::GridCell Pos;
    Match3Core::GridDir Dir;

    // The cell's edge on the gate's side; a side that is not a main direction
    // is an engine fault ("invalid dir").
    Match3Core::GridEdge Edge() const { return Pos.GetEdge(Dir); }

    friend bool operator==(const PortalGatewayLayout& a, const PortalGatewayLayout& b)
    {
        return a.Pos == b.Pos && a.Dir.Id() == b.Dir.Id();
    }
};

} // namespace Norvellan::Match3
