#pragma once

#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechState.h"
#include "Engines/Match3/Models/Mechs/Chain/ChainElement.h"

namespace Norvellan::Match3 {

using ChainMechState = CellBlockerMechState<ChainElement>;

} // namespace Norvellan::Match3
