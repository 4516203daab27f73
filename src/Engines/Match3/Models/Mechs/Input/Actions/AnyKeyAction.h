#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/ParamlessInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// A key press of an old replay; it does nothing and is always accepted.
class AnyKeyAction final : public ParamlessInputAction {
public:
    AnyKeyAction() : ParamlessInputAction(InputActionId::ANY_KEY, "any-key") {}
};

} // namespace Norvellan::Match3
