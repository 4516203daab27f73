#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// What the input mech and the start bonuses ask of the jet mech.
class IJetMech {
public:
    virtual ~IJetMech() = default;
    // Launches a jet from the cell without spending a tile.
    virtual void TriggerEffectForDebug(BoardCell& startCell) = 0;
    // From now until the next load every jet effect launches a second jet.
    virtual void SetDoubleSpawn() = 0;
};

} // namespace Norvellan::Match3
