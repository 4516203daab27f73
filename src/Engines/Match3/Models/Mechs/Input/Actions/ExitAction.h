#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/ParamlessInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// The player quits the round from the quit window.
class ExitAction final : public ParamlessInputAction {
public:
    ExitAction() : ParamlessInputAction(InputActionId::EXIT, "exit") {}
};

} // namespace Norvellan::Match3
