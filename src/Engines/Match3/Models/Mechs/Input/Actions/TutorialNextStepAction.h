#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/ParamlessInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// The player's tap that ends a tutorial step showing only part of the board.
class TutorialNextStepAction final : public ParamlessInputAction {
public:
    TutorialNextStepAction() : ParamlessInputAction(InputActionId::TUTORIAL_NEXT_STEP, "tutorial next step") {}
};

} // namespace Norvellan::Match3
