/*
 * Plays one opening or closing at a time and reports its end once. Open and Close keep the
 * caller's callback and hand over to Begin, which arms two rival signals, the animation's end
 * event and a timer. Both lead to Report, which acts on the first, takes down the other and runs
 * the callback. The shared state decides which callback is due and turns late signals away.
 */
#include "Game/UI/Overlays/LoaderOverlayAnimatorController.h"

#include "Animation/Animator.h"
#include "CommonCore/Debugging/DOVirtualDbg.h"
#include "Game/UI/UIElementAnimations/AnimationEventController.h"
#include "Scene/GameObject.h"

#include <utility>

namespace Norvellan::Game {

void LoaderOverlayAnimatorController::Awake() { Resolve(); }

void LoaderOverlayAnimatorController::Resolve()
{
    if (!_animator)
        _animator = GetGameObject().GetComponent<Engine::Animator>();
    if (!_animationEventController)
        _animationEventController = GetGameObject().GetComponent<AnimationEventController>();
}

void LoaderOverlayAnimatorController::OnDestroy()
{
    Dispose();
    // Dispose leaves the timer running, and its lambda holds a raw pointer to this object, so it
    // is killed here.
    if (_callbackTween)
        _callbackTween->Kill();
}

void LoaderOverlayAnimatorController::Open(Done onDone, float delay)
{
    if (_currentState == State::Opened)
        return;
    // Turning round midway drops the closing's callback unheard; a second Open while still opening
    // replaces the first one's callback and starts the timer again.
    _closeCallback = nullptr;
    _openCallback = std::move(onDone);
    Begin(State::Opening, delay, OPEN_STATE);
}

void LoaderOverlayAnimatorController::Close(Done onDone)
{
    if (_currentState == State::Closed)
        return;
    _openCallback = nullptr;
    _closeCallback = std::move(onDone);
    Begin(State::Closing, FALLBACK_SECONDS, CLOSE_STATE);
}

void LoaderOverlayAnimatorController::Begin(State state, float fallback, const char* animatorState)
{
    Resolve();
    _currentState = state;
    _endSubscription.Reset();
    if (_animationEventController)
        _endSubscription = _animationEventController->OnAnimationEndEvent().Subscribe([this] { Report(); });
    if (_callbackTween)
        _callbackTween->Kill();
    // With no animator, no such state or no event controller, this timer still ends the run.
    _callbackTween = Core::DOVirtualDbg::DelayedCall2("LoaderOverlayAnimatorController::Fallback", fallback,
                                                      [this] { Report(); }, true);
    if (_animator && _animator->HasState(animatorState))
        _animator->Play(animatorState);
}

void LoaderOverlayAnimatorController::Report()
{
    if (_currentState != State::Opening && _currentState != State::Closing)
        return;
    const bool opening = _currentState == State::Opening;
    _currentState = opening ? State::Opened : State::Closed;
    _endSubscription.Reset();
    if (_callbackTween) {
        _callbackTween->Kill();
        _callbackTween.reset();
    }
    // Emptied before it runs and after the state has settled, so a callback that calls Close or
    // Open at once keeps the new callback it stores.
    Done callback = std::exchange(opening ? _openCallback : _closeCallback, nullptr);
    if (callback)
        callback();
}

void LoaderOverlayAnimatorController::Dispose()
{
    _openCallback = nullptr;
    _closeCallback = nullptr;
    _endSubscription.Reset();
}

} // namespace Norvellan::Game
