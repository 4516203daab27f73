#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/ParamlessInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// The player skips the rest of magic time.
class SkipAction final : public ParamlessInputAction {
public:
    SkipAction() : ParamlessInputAction(InputActionId::SKIP, "skip") {}
};

} // namespace Norvellan::Match3
