/*
 * Pairs a fixed id with a fixed text; completing the goals is not done by the class itself.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/ParamlessInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// Debug: completes every goal.
class DbgWinAction final : public ParamlessInputAction {
public:
    DbgWinAction() : ParamlessInputAction(InputActionId::DBG_WIN, "debug win") {}
};

} // namespace Norvellan::Match3
