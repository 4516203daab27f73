/*
 * Adds the rotate and final states to a UI transition. Rotate and Final play a state and raise its
 * enter event; the end events of the clips come back through the animator subscription and reach
 * the completion callbacks.
 */
#include "Game/UI/Transitions/WithImageItemTransition.h"

#include "Animation/Animator.h"

#include <utility>

namespace Norvellan::Game {

void WithImageItemTransition::RegisterListeners()
{
    // Remembers the animator subscribed to: SetAnimator may change the current one, and the handle
    // must be removed where it was added.
    _listenedAnimator = Animator();
    if (!_listenedAnimator)
        return;
    _eventsHandle = _listenedAnimator->AnimationEvent().Add([this](const std::string& name) {
        if (name == COMPLETE_ROTATE_EVENT)
            OnCompleteRotate();
        else if (name == COMPLETE_FINAL_EVENT)
            OnCompleteFinal();
    });
}

void WithImageItemTransition::RemoveListeners()
{
    if (_listenedAnimator && _eventsHandle)
        _listenedAnimator->AnimationEvent().Remove(_eventsHandle);
    _listenedAnimator = nullptr;
    _eventsHandle = 0;
}

void WithImageItemTransition::PlayState(const std::string& stateName)
{
    // Without an animator nothing plays, yet Rotate and Final still raise their enter events.
    if (Engine::Animator* animator = Animator()) {
        animator->SetSpeed(1.0f);
        animator->Play(stateName);
    }
}

void WithImageItemTransition::Rotate(const std::string& stateName)
{
    PlayState(stateName);
    OnEnterRotateState.Raise();
}

void WithImageItemTransition::Final(const std::string& stateName)
{
    PlayState(stateName);
    OnEnterFinalState.Raise();
}

void WithImageItemTransition::OnCompleteRotate()
{
    // Called from a copy: the callback may clear itself.
    if (const auto callback = OnCompleteRotating)
        callback();
}

void WithImageItemTransition::OnCompleteFinal()
{
    // Copied for the same reason as in OnCompleteRotate.
    if (const auto callback = OnCompleteFinalize)
        callback();
}

} // namespace Norvellan::Game
