#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/ParamlessInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// Debug: shuffles the board at once.
class DbgShuffleAction final : public ParamlessInputAction {
public:
    DbgShuffleAction() : ParamlessInputAction(InputActionId::DBG_SHUFFLE, "dbg shuffle") {}
};

} // namespace Norvellan::Match3
