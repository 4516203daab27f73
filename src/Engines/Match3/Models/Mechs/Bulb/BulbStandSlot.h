#pragma once

#include "Engines/Match3/Models/Mechs/CellChain/CellChainLink.h"

namespace Norvellan::Match3 {

class BulbStand;

// One bulb of a stand; its light only ever goes on during a round.
class BulbStandSlot final : public CellChainLink<BulbStand> {
public:
    using CellChainLink::CellChainLink;

    bool LightIsOn() const { return _value != 0; }
    void SetLightIsOn() { _value = 1; }
};

} // namespace Norvellan::Match3
