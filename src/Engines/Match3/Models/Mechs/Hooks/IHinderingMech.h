#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class IJetHitCellMarker;

// A mech whose elements stand in the player's way and that a jet may clear.
class IHinderingMech {
public:
    virtual ~IHinderingMech() = default;
    // Marks the jet targets whose hits would remove the mech's hindrances.
    virtual void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) = 0;
    // True when a strong hit on the cell would damage the mech's hindrance.
    virtual bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
