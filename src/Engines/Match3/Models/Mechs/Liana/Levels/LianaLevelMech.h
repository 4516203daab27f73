#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellChain/Levels/CellChainLevelMech.h"

namespace Norvellan::Match3 {

// The lianas of a level: each flower's cell and level in chain order, and
// each liana's look.
class LianaLevelMech final : public CellChainLevelMech {
public:
    LianaLevelMech() : CellChainLevelMech(MechId::LIANA) {}
};

} // namespace Norvellan::Match3
