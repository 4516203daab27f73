#pragma once

#include "Engines/Match3/Models/Mechs/CellChain/CellChainLink.h"

namespace Norvellan::Match3 {

class BulbStand;

// One bulb of a stand; its light only ever goes on during a round.
class BulbStandSlot final : public CellChainLink<BulbStand> {
public:
    // Only a level's 1 lights a bulb; any other value leaves it off.
    BulbStandSlot(BulbStand& parentChain, BoardCell& cell, int index, int value)
        : CellChainLink(parentChain, cell, index, value == 1 ? 1 : 0)
    {
    }

    bool LightIsOn() const { return _value != 0; }
    void SetLightIsOn() { _value = 1; }
};

} // namespace Norvellan::Match3
