#pragma once

#include "Engines/Match3/Models/Mechs/CellChain/CellChainMechState.h"
#include "Engines/Match3/Models/Mechs/Liana/Liana.h"

namespace Norvellan::Match3 {

// The lianas still standing and every liana's flower levels and completion by idx.
using LianaMechState = CellChainMechState<Liana>;

} // namespace Norvellan::Match3
