#pragma once

namespace Norvellan::Match3 {

class Tile;

// What the mech API asks of the painter mech.
class IPainterMech {
public:
    virtual ~IPainterMech() = default;
    // Records a newly created tile for painting, unless the level is painted.
    virtual void OnTileCreated(Tile& tile) = 0;
};

} // namespace Norvellan::Match3
