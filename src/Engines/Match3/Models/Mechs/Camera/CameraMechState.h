#pragma once

#include "Engines/Match3/Models/Mechs/Camera/Camera.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechState.h"

namespace Norvellan::Match3 {

using CameraMechState = CellBlockerMechState<Camera>;

} // namespace Norvellan::Match3
