#pragma once

#include <functional>
#include <string>

namespace Norvellan::Core {

// One state of a BaseStateMachine. The machine calls PrepareToEnter on the
// state it heads for, PrepareToExit on the state it leaves, and then the two
// Perform hooks directly; Enter and Exit are for callers outside a machine.
class BaseState {
public:
    using Action = std::function<void()>;

    explicit BaseState(std::string type) : Type(std::move(type)) {}
    virtual ~BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    // The state's name, used in every error text.
    const std::string Type;

    // Must call onDone once, when the state is ready to be entered; the switch
    // waits until then. The base is ready at once.
    virtual void PrepareToEnter(Action onDone) { onDone(); }
    virtual void PrepareToExit() {}
    virtual void PerformEnter() = 0;
    virtual void PerformExit() = 0;

    void Enter() { PerformEnter(); }
    void Exit() { PerformExit(); }
};

} // namespace Norvellan::Core
