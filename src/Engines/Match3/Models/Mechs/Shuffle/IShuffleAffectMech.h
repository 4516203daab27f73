#pragma once

namespace Norvellan::Match3 {

class Tile;

// An element that holds tiles in place (boxes, ice, chains, gifts, ...): the
// shuffle recolours a tile only when every such mech allows it.
class IShuffleAffectMech {
public:
    virtual ~IShuffleAffectMech() = default;
    virtual bool AllowsShuffleForTile(Tile& targetTile) = 0;
};

} // namespace Norvellan::Match3
