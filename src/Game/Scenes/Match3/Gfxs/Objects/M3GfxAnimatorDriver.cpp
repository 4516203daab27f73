/*
 * Starts an animator state, at once or after a delay, and watches a Once state for its end.
 * Perform first drops whatever waits, so delay and completion are never both pending. The delayed
 * closure must re-enter with delay 0, or it would be postponed again.
 */
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimatorDriver.h"

#include "Animation/Animator.h"

namespace Norvellan::Game {

void M3GfxAnimatorDriver::Perform(const std::string& stateName, EM3GfxPlayMode mode, float speedCoef,
                                  float normalizedStartTime, std::function<void()> onDone, float crossfadeDuration,
                                  float delay, std::function<void()> rerunWithoutDelay)
{
    DeactivateAwaiters();
    if (delay > 0.0f) {
        _delay.Start(delay, std::move(rerunWithoutDelay));
        return;
    }
    _animator->SetEnabled(mode != EM3GfxPlayMode::Stay);
    const std::string& state = stateName.empty() ? std::string("default") : stateName;
    // The cross-fade is not given a start position, so normalizedStartTime counts only for a
    // direct Play.
    if (crossfadeDuration != 0.0f)
        _animator->CrossFadeInFixedTime(state, crossfadeDuration, DEFAULT_LAYER);
    else
        _animator->Play(state, DEFAULT_LAYER, normalizedStartTime);
    _animator->SetSpeed(speedCoef);
    if (mode != EM3GfxPlayMode::Loop)
        _animator->Update(0.0f);
    // Started even without an onDone, since the awaiter also disables the animator at the end.
    if (mode == EM3GfxPlayMode::Once)
        _complete.Start(std::move(onDone));
}

void M3GfxAnimatorDriver::DeactivateAwaiters()
{
    _complete.Deactivate();
    _delay.Cancel();
}

void M3GfxAnimatorDriver::DisableAnimator()
{
    if (_animator)
        _animator->SetEnabled(false);
}

void M3GfxAnimatorDriver::Detach()
{
    // Deactivated before the animator is forgotten, as the completion's update reads it unchecked.
    DeactivateAwaiters();
    _complete.Detach();
    _animator = nullptr;
}

} // namespace Norvellan::Game
