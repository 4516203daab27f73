#pragma once

namespace Norvellan::Match3Core {
class BaseInputAction;
}

namespace Norvellan::Match3 {

// A mech that hears every input action the input mech has executed.
class IInputListenMech {
public:
    virtual ~IInputListenMech() = default;
    virtual void OnInputActionExecuted(Match3Core::BaseInputAction& action) = 0;
};

} // namespace Norvellan::Match3
