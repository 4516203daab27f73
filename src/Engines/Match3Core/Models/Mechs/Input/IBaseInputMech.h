#pragma once

#include "Engines/Match3Core/Models/Mechs/IMech.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3Core {

// The round's input mech: every player command goes through TryTriggerAction,
// which logs it with the round time and executes it inside the call.
class IBaseInputMech : public virtual IMech {
public:
    virtual bool TryTriggerAction(std::shared_ptr<BaseInputAction> action) = 0;
    // The live log of accepted actions, not a copy.
    virtual std::vector<BaseInputActionLogItem>& GetActionLogItems() = 0;
};

} // namespace Norvellan::Match3Core
