#pragma once

#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechState.h"
#include "Engines/Match3/Models/Mechs/Ice/IceElement.h"

namespace Norvellan::Match3 {

using IceMechState = CellBlockerMechState<IceElement>;

} // namespace Norvellan::Match3
