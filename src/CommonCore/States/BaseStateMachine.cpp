/*
 * Carries a state switch from the request to the target's entry. SwitchToState records it in a
 * shared Transition and hands the target a done callback; Complete, run from that callback at once
 * or in a later call, does the exit, the entry and the change of current state. While
 * _transitionTargetState is set another switch is refused, and Abandon clears it after a failure.
 * Frame updates take a separate path, from the Juggler through Update to the current state.
 */
#include "CommonCore/States/BaseStateMachine.h"

#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/States/BaseState.h"
#include "CommonCore/States/EmptyState.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <typeinfo>

namespace Norvellan::Core {

namespace {

// Falls back to the raw name when demangling fails. __cxa_demangle allocates its result with
// malloc, so it is freed here, and free accepts the null of a failure.
std::string Demangle(const char* name)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = (status == 0 && demangled) ? demangled : name;
    std::free(demangled);
    return result;
}

// There is no portable call-stack text; the failure's type stands for it.
std::string FailureText(const std::string& stateType, const char* hook, std::exception_ptr failure)
{
    std::string message;
    std::string stack;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        message = error.what();
        stack = Demangle(typeid(error).name());
    } catch (...) {
        message = "unknown failure";
    }
    return "State(" + stateType + ")." + hook + " failed due error: msg=" + message + ", stack=" + stack + " stackEnd";
}

} // namespace

// Shared by the machine and the done callback, so a callback that comes late can still read
// finished when the machine no longer exists.
struct BaseStateMachine::Transition {
    BaseState* target;
    Action onDone;
    // Set once the switch has completed or was given up; a later call of its
    // done callback does nothing.
    bool finished = false;
    // The exit or entry work failed inside done; that failure is already
    // wrapped and passes through PrepareToEnter unchanged.
    bool hookFailed = false;
};

EmptyState& BaseStateMachine::EMPTY_STATE()
{
    static EmptyState state;
    return state;
}

BaseStateMachine::BaseStateMachine(std::string name) : _name(std::move(name))
{
    // The empty state is ready at once, so _currentState is set before the constructor returns;
    // SwitchToState dereferences it without a check.
    SetInitialState(&EMPTY_STATE());
}

BaseStateMachine::~BaseStateMachine()
{
    // Ends the frame updates first, then marks an open switch finished, so its done callback
    // returns without touching the destroyed machine.
    Deactivate();
    if (_transition)
        _transition->finished = true;
}

void BaseStateMachine::SetCurrent(BaseState* state)
{
    _currentState = state;
    // Null for a state that takes no updates, which Update skips; casting here saves a cast per
    // frame.
    _currentUpdatableState = dynamic_cast<IUpdateHandler*>(state);
}

void BaseStateMachine::SetInitialState(BaseState* targetState)
{
    // Set until the state has been entered, so SwitchToState refuses to start a switch in the
    // meantime.
    _transitionTargetState = targetState;
    targetState->PrepareToEnter([this, targetState] {
        targetState->PerformEnter();
        SetCurrent(targetState);
        _transitionTargetState = nullptr;
    });
}

void BaseStateMachine::Activate()
{
    if (_isActive)
        return;
    _isActive = true;
    Juggler::AddUpdateHandler(this);
}

void BaseStateMachine::Deactivate()
{
    if (!_isActive)
        return;
    _isActive = false;
    Juggler::RemoveUpdateHandler(this);
}

void BaseStateMachine::Update()
{
    if (_currentUpdatableState)
        _currentUpdatableState->Update();
}

// Throws while the empty state is already current, as it is right after construction.
void BaseStateMachine::SwitchToEmptyState()
{
    SwitchToState(&EMPTY_STATE(), nullptr);
}

void BaseStateMachine::SwitchToEmptyState(Action onDone)
{
    SwitchToState(&EMPTY_STATE(), std::move(onDone));
}

void BaseStateMachine::Log(const std::string& msg)
{
    (void)msg;
}

void BaseStateMachine::Abandon(const std::shared_ptr<Transition>& transition)
{
    transition->finished = true;
    if (_transition == transition) {
        _transition.reset();
        _transitionTargetState = nullptr;
    }
}

void BaseStateMachine::SwitchToState(BaseState* targetState, Action onDone)
{
    if (!targetState)
        throw std::logic_error("Target state cant be null!");
    if (targetState == _currentState)
        throw std::logic_error("Target state must differ from current state! (" + _currentState->Type + ")");
    if (_transitionTargetState)
        throw std::logic_error("Another state transition in progress! (" + _currentState->Type + ") -> ("
            + _transitionTargetState->Type + ") Tried to reach " + Demangle(typeid(*targetState).name()));

    auto transition = std::make_shared<Transition>();
    transition->target = targetState;
    transition->onDone = std::move(onDone);
    // Recorded before any hook runs, so a hook that itself calls SwitchToState is refused as
    // overlapping.
    _transitionTargetState = targetState;
    _transition = transition;

    try {
        _currentState->PrepareToExit();
    } catch (...) {
        Abandon(transition);
        throw std::runtime_error(FailureText(_currentState->Type, "PrepareToExit", std::current_exception()));
    }

    try {
        targetState->PrepareToEnter([this, transition] {
            // A machine that is gone marked its switch finished first.
            if (!transition->finished)
                Complete(transition);
        });
    } catch (...) {
        // Complete has already abandoned the switch and named the failed hook; wrapping again
        // would blame PrepareToEnter for an Exit or Enter failure.
        if (transition->hookFailed)
            throw;
        // Also when the caller's onDone failed after the switch had completed:
        // Abandon then leaves the machine (and any switch onDone began) alone.
        Abandon(transition);
        throw std::runtime_error(FailureText(targetState->Type, "PrepareToEnter", std::current_exception()));
    }
}

void BaseStateMachine::Complete(const std::shared_ptr<Transition>& transition)
{
    if (transition->finished)
        return;
    BaseState* target = transition->target;
    try {
        _currentState->PerformExit();
    } catch (...) {
        transition->hookFailed = true;
        Abandon(transition);
        throw std::runtime_error(FailureText(_currentState->Type, "Exit", std::current_exception()));
    }
    try {
        target->PerformEnter();
    } catch (...) {
        // The old state has run its PerformExit by now but stays current, since SetCurrent has not
        // been reached.
        transition->hookFailed = true;
        Abandon(transition);
        throw std::runtime_error(FailureText(target->Type, "Enter", std::current_exception()));
    }
    // The switch is closed before onDone is called; with _transitionTargetState still set, a
    // SwitchToState made inside onDone would be refused.
    transition->finished = true;
    SetCurrent(target);
    _transitionTargetState = nullptr;
    _transition.reset();
    // Held by the caller's copy of the callback; onDone may start the next switch.
    Action onDone = std::move(transition->onDone);
    if (onDone)
        onDone();
}

} // namespace Norvellan::Core
