#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellChain/Levels/CellChainLevelMech.h"

namespace Norvellan::Match3 {

// The bulb stands of a level: each slot's cell and light (1 lit), in order.
class BulbLevelMech final : public CellChainLevelMech {
public:
    BulbLevelMech() : CellChainLevelMech(MechId::BULB) {}
};

} // namespace Norvellan::Match3
