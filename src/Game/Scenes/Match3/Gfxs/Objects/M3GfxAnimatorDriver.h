#pragma once

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimCommands.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAwaiter.h"

#include <functional>
#include <string>

namespace Engine {
class Animator;
}

namespace Norvellan::Game {

// Runs animator commands with a delay and a completion callback: the part
// pooled by-animator animations and sub-animators share. At most one command
// is pending: a new one drops the waiting one without calling it back.
class M3GfxAnimatorDriver {
public:
    static constexpr int DEFAULT_LAYER = 0;

    explicit M3GfxAnimatorDriver(Engine::Animator* animator) : _animator(animator), _complete(animator) {}

    // onDone is called once a Once state reaches its end; the caller binds
    // the owner into it. A postponed command re-enters through rerun.
    void Perform(const std::string& stateName, EM3GfxPlayMode mode, float speedCoef, float normalizedStartTime,
                 std::function<void()> onDone, float crossfadeDuration, float delay,
                 std::function<void()> rerunWithoutDelay);
    // The same for an owner with PerformAnimCommand: its callback gets the
    // owner, and a postponed command re-enters through the owner.
    template <typename TOwner>
    void PerformFor(TOwner& owner, const std::string& stateName, EM3GfxPlayMode mode, float speedCoef,
                    float normalizedStartTime, std::function<void(TOwner&)> onDone, float crossfadeDuration,
                    float delay)
    {
        Perform(
            stateName, mode, speedCoef, normalizedStartTime,
            [&owner, onDone] {
                if (onDone)
                    onDone(owner);
            },
            crossfadeDuration, delay,
            [&owner, stateName, mode, speedCoef, normalizedStartTime, onDone, crossfadeDuration] {
                owner.PerformAnimCommand(stateName, mode, speedCoef, normalizedStartTime, onDone, crossfadeDuration,
                                         0.0f);
            });
    }
    void DeactivateAwaiters();
    void DisableAnimator();
    // Deactivates both awaiters and forgets the animator.
    void Detach();
    Engine::Animator* Animator() const { return _animator; }

private:
    Engine::Animator* _animator;
    M3GfxAnimatorCompletionAwaiter _complete;
    M3GfxTimeAwaiter _delay;
};

} // namespace Norvellan::Game
