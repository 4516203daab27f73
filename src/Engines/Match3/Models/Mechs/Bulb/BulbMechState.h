#pragma once

#include "Engines/Match3/Models/Mechs/Bulb/BulbStand.h"
#include "Engines/Match3/Models/Mechs/CellChain/CellChainMechState.h"

namespace Norvellan::Match3 {

// The stands still standing and every stand's lights by idx.
using BulbMechState = CellChainMechState<BulbStand>;

} // namespace Norvellan::Match3
