#pragma once

#include "CommonCore/Juggler/IUpdateHandler.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvellan::Core {

class BaseState;
class EmptyState;

// Holds one current state and switches between states. A switch runs, in
// order: PrepareToExit on the current state, PrepareToEnter on the target
// (which may delay the rest until it calls its done callback), PerformExit on
// the current state, PerformEnter on the target; only then the target becomes
// current and onDone is called. Overlapping switches are refused.
//
// A failure in one of the hooks leaves the old state current, ends the switch
// (so later switches are accepted) and is raised as std::runtime_error
// "State(<Type>).<Hook> failed due error: msg=..., stack=... stackEnd".
// Refusals are std::logic_error and change nothing.
//
// States are held by reference and never disposed; they must outlive the
// machine's use of them.
class BaseStateMachine : public IUpdateHandler {
public:
    using Action = std::function<void()>;

    // One empty state shared by all machines.
    static EmptyState& EMPTY_STATE();

    explicit BaseStateMachine(std::string name);
    ~BaseStateMachine() override;
    BaseStateMachine(const BaseStateMachine&) = delete;
    BaseStateMachine& operator=(const BaseStateMachine&) = delete;

    BaseState* CurrentState() const { return _currentState; }
    const std::string& Name() const { return _name; }
    bool IsActive() const { return _isActive; }
    // Whether a switch is waiting for its target to be ready.
    bool IsSwitching() const { return _transitionTargetState != nullptr; }

    // Registers with the frame driver as an update handler (once).
    void Activate();
    void Deactivate();

    // Forwards the frame to the current state if it is an IUpdateHandler.
    void Update() override;

    // onDone may be empty.
    void SwitchToState(BaseState* targetState, Action onDone);
    void SwitchToEmptyState();
    void SwitchToEmptyState(Action onDone);

    // No checks, no exit hooks, no error wrapping.
    void SetInitialState(BaseState* targetState);
    // A hook for tracing; does nothing.
    void Log(const std::string& msg);

protected:
    // For a machine with a switch rule of its own: makes the state current,
    // with no hooks, no checks and no error wrapping.
    void AssignCurrentState(BaseState* state) { SetCurrent(state); }

private:
    struct Transition;

    void SetCurrent(BaseState* state);
    void Complete(const std::shared_ptr<Transition>& transition);
    void Abandon(const std::shared_ptr<Transition>& transition);

    BaseState* _currentState = nullptr;
    IUpdateHandler* _currentUpdatableState = nullptr;
    bool _isActive = false;
    BaseState* _transitionTargetState = nullptr;
    std::shared_ptr<Transition> _transition;
    std::string _name;
};

} // namespace Norvellan::Core
