#pragma once

#include "Engines/Match3/Models/Mechs/Strip/StripMechState.h"
#include "Engines/Match3/Models/Mechs/Towel/Towel.h"

namespace Norvellan::Match3 {

// The towels on the board, every towel's cover by idx and the level-exact count.
using TowelMechState = StripMechState<Towel>;

} // namespace Norvellan::Match3
