/*
 * Carries out play commands for pooled animations in two ways. One hands them to a driver around
 * the object's animator; the other switches the object on and lets a fixed timer stand for the
 * end. In both, a new command drops the waiting one without calling it back, and a delayed command
 * is run again later with delay 0. ClearForPool and Dispose stop the timers before the object is
 * put away or destroyed.
 */
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"

#include "Animation/Animator.h"
#include "Scene/GameObject.h"

namespace Norvellan::Game {

ByAnimatorM3GfxAnimation::ByAnimatorM3GfxAnimation(Engine::GameObject* source)
    : M3GfxAnimation(source), _driver(source->GetComponent<Engine::Animator>())
{
}

void ByAnimatorM3GfxAnimation::PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef,
                                                  float normalizedStartTime, OnDone onDone, float crossfadeDuration,
                                                  float delay)
{
    // Passed as the base type so that TOwner is deduced as M3GfxAnimation, the type OnDone takes.
    M3GfxAnimation& self = *this;
    _driver.PerformFor(self, _pendingDone, stateName, mode, speedCoef, normalizedStartTime, std::move(onDone),
                       crossfadeDuration, delay);
}

void ByAnimatorM3GfxAnimation::ClearForPool()
{
    // The awaiters go first: the driver's completion calls what _pendingDone holds, and calling an
    // empty function would throw.
    _driver.DeactivateAwaiters();
    _pendingDone = nullptr;
    _driver.DisableAnimator();
}

void ByAnimatorM3GfxAnimation::Dispose()
{
    _driver.Detach();
    M3GfxObject::Dispose();
}

ByActivationM3GfxAnimation::ByActivationM3GfxAnimation(Engine::GameObject* source, float duration)
    : M3GfxAnimation(source), _duration(duration)
{
}

void ByActivationM3GfxAnimation::PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef,
                                                    float normalizedStartTime, OnDone onDone,
                                                    float crossfadeDuration, float delay)
{
    _awaiters.Cancel();
    if (delay > 0.0f) {
        _awaiters.delay.Start(delay, [this, stateName, mode, speedCoef, normalizedStartTime, onDone,
                                        crossfadeDuration] {
            PerformAnimCommand(stateName, mode, speedCoef, normalizedStartTime, onDone, crossfadeDuration, 0.0f);
        });
        return;
    }
    DisplayObject()->SetActive(mode != PlayMode::Stay);
    _pendingDone = std::move(onDone);
    // Without a callback no timer runs, and the object stays as it is until another command or
    // ClearForPool. speedCoef does not scale _duration: a duration of 2 at speed 2 still waits 2.
    if (_pendingDone)
        _awaiters.complete.Start(_duration, [this] {
            DisplayObject()->SetActive(false);
            // Taken out first: the callback may give the object a new command.
            OnDone done = std::move(_pendingDone);
            _pendingDone = nullptr;
            // Kept last, since the callback may release this object to its pool.
            done(*this);
        });
}

void ByActivationM3GfxAnimation::ClearForPool()
{
    _awaiters.Cancel();
    _pendingDone = nullptr;
    DisplayObject()->SetActive(false);
}

void ByActivationM3GfxAnimation::Dispose()
{
    _awaiters.Cancel();
    M3GfxObject::Dispose();
}

} // namespace Norvellan::Game
