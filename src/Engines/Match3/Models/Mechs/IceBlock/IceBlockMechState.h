#pragma once

#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechState.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockElement.h"

namespace Norvellan::Match3 {

using IceBlockMechState = CellBlockerMechState<IceBlockElement>;

} // namespace Norvellan::Match3
