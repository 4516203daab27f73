/*
 * Lets gfx objects wait for a time or an animator state by registering with the juggler, which
 * calls UpdateM3 in its passes. Start registers the awaiter and stores the action; a finished wait
 * unregisters before it runs the action, so the action may start the same awaiter again. Starting
 * while active replaces the action and keeps the single registration.
 */
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAwaiter.h"

#include "Animation/Animator.h"
#include "App/Time.h"
#include "Game/Scenes/Match3/M3Juggler.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {
M3Juggler& Juggler()
{
    M3Juggler* juggler = M3Juggler::Instance();
    if (!juggler)
        throw std::logic_error("m3juggler is not active!");
    return *juggler;
}
} // namespace

// Checks the instance itself instead of calling Deactivate, whose lookup can throw: an exception
// leaving a destructor ends the program.
M3GfxAwaiter::~M3GfxAwaiter()
{
    // An object destroyed while waiting must not stay in the juggler's list.
    if (_isActive && M3Juggler::Instance() && M3Juggler::Instance()->IsActive())
        M3Juggler::Instance()->Remove(this);
}

void M3GfxAwaiter::Activate()
{
    M3Juggler& juggler = Juggler();
    if (!_isActive) {
        juggler.Add(this);
        _isActive = true;
    }
    // 0 means started outside a pass. Started in pass 7, a timer skips its update in pass 7 and
    // counts from the next one.
    _startPass = juggler.IsUpdateInProcess() ? juggler.PassNumber() : 0;
}

bool M3GfxAwaiter::IsInItsStartPass() const
{
    const M3Juggler* juggler = M3Juggler::Instance();
    return _startPass != 0 && juggler && juggler->IsUpdateInProcess() && juggler->PassNumber() == _startPass;
}

void M3GfxAwaiter::Deactivate()
{
    if (!_isActive)
        return;
    Juggler().Remove(this);
    _isActive = false;
}

void M3GfxTimeAwaiter::Start(float leftTime, std::function<void()> onElapsed)
{
    Activate();
    _leftTime = leftTime;
    _onElapsed = std::move(onElapsed);
}

void M3GfxTimeAwaiter::UpdateM3()
{
    if (IsInItsStartPass())
        return;
    // From 0.05 with frames of 0.02, the third counted update fires; a wait of 0 fires at the
    // first, not inside Start.
    _leftTime -= Engine::Time::DeltaTime();
    if (_leftTime > 0.0f)
        return;
    Deactivate();
    // Moved to a local so that a Start or Cancel inside the action cannot destroy the closure
    // while it runs.
    std::function<void()> onElapsed = std::move(_onElapsed);
    _onElapsed = nullptr;
    if (onElapsed)
        onElapsed();
}

void M3GfxAnimatorCompletionAwaiter::Start(std::function<void()> onDone)
{
    Activate();
    _onDone = std::move(onDone);
}

void M3GfxAnimatorCompletionAwaiter::UpdateM3()
{
    // In a cross-fade the outgoing state may already be past 1, which would end the wait too
    // early.
    const Engine::AnimatorStateInfo info = _animator->IsInTransition(0) ? _animator->GetNextAnimatorStateInfo(0)
                                                                         : _animator->GetCurrentAnimatorStateInfo(0);
    if (info.normalizedTime < 1.0f)
        return;
    _animator->SetEnabled(false);
    Deactivate();
    std::function<void()> onDone = std::move(_onDone);
    _onDone = nullptr;
    if (onDone)
        onDone();
}

} // namespace Norvellan::Game
