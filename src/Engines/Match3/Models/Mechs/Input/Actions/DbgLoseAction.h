/*
 * Pairs a fixed id with a fixed text; the class itself changes no turns and has no replay
 * parameters.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/ParamlessInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// Debug: spends every turn.
class DbgLoseAction final : public ParamlessInputAction {
public:
    DbgLoseAction() : ParamlessInputAction(InputActionId::DBG_LOSE, "debug lose") {}
};

} // namespace Norvellan::Match3
