#pragma once

#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechState.h"
#include "Engines/Match3/Models/Mechs/Sculpt/Sculpt.h"

namespace Norvellan::Match3 {

// The looks and the main goal are not part of the state.
using SculptMechState = CellBlockerMechState<Sculpt>;

} // namespace Norvellan::Match3
