#pragma once

#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechState.h"
#include "Engines/Match3/Models/Mechs/GrassSack/GrassSack.h"

namespace Norvellan::Match3 {

using GrassSackMechState = CellBlockerMechState<GrassSack>;

} // namespace Norvellan::Match3
