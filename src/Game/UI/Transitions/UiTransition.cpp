/*
 * Plays an animator's states by name and turns its animation events into completion callbacks.
 * Prepare freezes a state on its first frame, while Show and Hide run one at normal speed; a
 * clip's complete event then reaches OnCompleteShow or OnCompleteHide. Without an animator the
 * state events are still raised, but completion has to come from a direct call.
 */
#include "Game/UI/Transitions/UiTransition.h"

#include "Animation/Animator.h"
#include "Scene/GameObject.h"

namespace Norvellan::Game {

void UiTransition::Awake()
{
    // An animator set before waking is kept.
    if (!_animator)
        SetAnimator(GetComponent<Engine::Animator>());
    RegisterListeners();
    Initialize("Show");
}

void UiTransition::OnDestroy()
{
    RemoveListeners();
    StopListening();
}

void UiTransition::SetAnimator(Engine::Animator* animator)
{
    // Unsubscribes first, because the handle belongs to the old animator.
    StopListening();
    _animator = animator;
    ListenToAnimator();
}

void UiTransition::ListenToAnimator()
{
    if (!_animator)
        return;
    _animationEventHandle = _animator->AnimationEvent().Add([this](const std::string& name) {
        if (name == COMPLETE_SHOW_EVENT)
            OnCompleteShow();
        else if (name == COMPLETE_HIDE_EVENT)
            OnCompleteHide();
    });
}

void UiTransition::StopListening()
{
    if (_animator && _animationEventHandle)
        _animator->AnimationEvent().Remove(_animationEventHandle);
    // Zero means not subscribed, so a repeated call removes nothing.
    _animationEventHandle = 0;
}

// A non-empty _prepareState wins over the argument, which is just the fallback.
void UiTransition::Initialize(const std::string& prepareState)
{
    Prepare(_prepareState.empty() ? prepareState : _prepareState);
}

void UiTransition::Prepare(const std::string& stateName)
{
    if (_animator) {
        _animator->SetSpeed(0.0f);
        _animator->Play(stateName, 0, 0.0f);
        // The first frame's pose at once, not at the next frame.
        _animator->Update(0.0f);
    }
    OnEnterPreparedState.Raise();
}

void UiTransition::Show(const std::string& stateName)
{
    if (_animator) {
        _animator->SetSpeed(1.0f);
        _animator->Play(stateName, 0, 0.0f);
    }
    OnEnterShowState.Raise();
}

void UiTransition::Hide(const std::string& stateName)
{
    if (_animator) {
        _animator->SetSpeed(1.0f);
        // No start time forced: a state already playing goes on where it is.
        if (!_animator->GetCurrentAnimatorStateInfo(0).IsName(stateName))
            _animator->Play(stateName, 0, 0.0f);
    }
    OnEnterHideState.Raise();
}

void UiTransition::OnCompleteShow()
{
    // Called from a copy: the callback may replace itself.
    if (const auto callback = OnCompleteShowing)
        callback();
}

void UiTransition::OnCompleteHide()
{
    if (const auto callback = OnCompleteHiding)
        callback();
    // Read after the first callback has run, so that callback can still clear or replace this one.
    if (const auto callback = OnCompleteHidingWithTransition)
        callback(this);
}

} // namespace Norvellan::Game
