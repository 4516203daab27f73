/*
 * Passes animation commands to a driver built on the source object's Animator component, lending
 * it this object's callback slot with each command.
 */
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxSubAnimator.h"

#include "Animation/Animator.h"
#include "Scene/GameObject.h"

namespace Norvellan::Game {

// The source is dereferenced at once, so it must not be null.
M3GfxSubAnimator::M3GfxSubAnimator(Engine::GameObject* source) : _driver(source->GetComponent<Engine::Animator>()) {}

void M3GfxSubAnimator::PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef,
                                          float normalizedStartTime, OnDone onDone, float crossfadeDuration,
                                          float delay)
{
    _driver.PerformFor(*this, _pendingDone, stateName, mode, speedCoef, normalizedStartTime, std::move(onDone),
                       crossfadeDuration, delay);
}

void M3GfxSubAnimator::Dispose()
{
    // Detach comes last, after the two calls that still work through the driver.
    _driver.DeactivateAwaiters();
    _driver.DisableAnimator();
    _driver.Detach();
}

} // namespace Norvellan::Game
