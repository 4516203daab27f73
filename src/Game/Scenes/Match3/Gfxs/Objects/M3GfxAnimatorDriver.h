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
    // owner, and a postponed command re-enters through the owner. The
    // callback waits in the owner's pending slot, so the completion the
    // driver keeps is two references wide and needs no allocation.
    template <typename TOwner>
    void PerformFor(TOwner& owner, std::function<void(TOwner&)>& pending, const std::string& stateName,
                    EM3GfxPlayMode mode, float speedCoef, float normalizedStartTime,
                    std::function<void(TOwner&)> onDone, float crossfadeDuration, float delay)
    {
        pending = nullptr;
        if (delay > 0.0f) {
            Perform(stateName, mode, speedCoef, normalizedStartTime, nullptr, crossfadeDuration, delay,
                    [&owner, stateName, mode, speedCoef, normalizedStartTime, onDone, crossfadeDuration] {
                        owner.PerformAnimCommand(stateName, mode, speedCoef, normalizedStartTime, onDone,
                                                 crossfadeDuration, 0.0f);
                    });
            return;
        }
        std::function<void()> done;
        if (onDone && mode == EM3GfxPlayMode::Once) {
            pending = std::move(onDone);
            done = [&owner, &pending] {
                // Taken out first: the callback may give the owner a new command.
                std::function<void(TOwner&)> run = std::move(pending);
                pending = nullptr;
                run(owner);
            };
        }
        Perform(stateName, mode, speedCoef, normalizedStartTime, std::move(done), crossfadeDuration, 0.0f, nullptr);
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
