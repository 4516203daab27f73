#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/ParamlessInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// Debug: spends one turn without a move.
class DbgEmptyTurnAction final : public ParamlessInputAction {
public:
    DbgEmptyTurnAction() : ParamlessInputAction(InputActionId::DBG_EMPTY_TURN, "dbg empty turn") {}
};

} // namespace Norvellan::Match3
