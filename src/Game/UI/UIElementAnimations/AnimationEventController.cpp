/*
 * Forwards the start and end events of the clips on its object's animator to two code events, from
 * Awake until OnDestroy.
 */
#include "Game/UI/UIElementAnimations/AnimationEventController.h"

#include "Animation/Animator.h"

namespace Norvellan::Game {

void AnimationEventController::Awake()
{
    if (auto* animator = GetComponent<Engine::Animator>())
        _clipEvents = animator->AnimationEvent().Subscribe([this](const std::string& name) { OnClipEvent(name); });
}

void AnimationEventController::OnDestroy()
{
    _clipEvents.Reset();
    _onAnimationStart.Clear();
    _onAnimationEnd.Clear();
}

void AnimationEventController::OnClipEvent(const std::string& name)
{
    // Compares the text of the name; any other clip event is ignored.
    if (name == START_EVENT)
        OnAnimationStart();
    else if (name == END_EVENT)
        OnAnimationEnd();
}

} // namespace Norvellan::Game
