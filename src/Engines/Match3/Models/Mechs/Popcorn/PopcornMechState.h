#pragma once

#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechState.h"
#include "Engines/Match3/Models/Mechs/Popcorn/Popcorn.h"

namespace Norvellan::Match3 {

// Pending blows and the cell locks are kept by the round's timeline and cells.
using PopcornMechState = CellBlockerMechState<Popcorn>;

} // namespace Norvellan::Match3
