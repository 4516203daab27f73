#pragma once

namespace Norvellan::Match3 {

class Tile;

// A tile-owning mech whose tiles may carry a bubble; the bubble mech asks
// the parent mech of a tile before it puts a bubble on it.
class IBubbleSupportMech {
public:
    virtual ~IBubbleSupportMech() = default;
    virtual bool SupportsBubbleSpawnOnTile(Tile& parentTile) = 0;
};

} // namespace Norvellan::Match3
