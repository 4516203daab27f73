#pragma once

#include "Engines/Match3/Models/Mechs/Ruler/Ruler.h"
#include "Engines/Match3/Models/Mechs/Strip/StripMechState.h"

namespace Norvellan::Match3 {

// The rulers on the board, every ruler's cover by idx and the level-exact count.
using RulerMechState = StripMechState<Ruler>;

} // namespace Norvellan::Match3
