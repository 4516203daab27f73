#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/ParamlessInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// The magic-time view has finished its coin flight.
class ContinueMagicTimeAction final : public ParamlessInputAction {
public:
    ContinueMagicTimeAction() : ParamlessInputAction(InputActionId::CONTINUE_MAGIC_TIME, "continue magic time") {}
};

} // namespace Norvellan::Match3
