/*
 * Pairs the states before and after a change; the const pointers rule out later assignment.
 */
#pragma once

namespace Norvellan::Core {

class BaseState;

struct StateChangeData {
    StateChangeData(BaseState* previousState, BaseState* nextState)
        : PreviousState(previousState), NextState(nextState)
    {
    }

    BaseState* const PreviousState;
    BaseState* const NextState;
};

} // namespace Norvellan::Core
