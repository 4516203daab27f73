#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/ParamlessInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// The player skips every remaining tutorial step.
class SkipTutorialAction final : public ParamlessInputAction {
public:
    SkipTutorialAction() : ParamlessInputAction(InputActionId::SKIP_TUTORIAL, "skip tutorial") {}
};

} // namespace Norvellan::Match3
