#pragma once

#include "Game/Scenes/Match3/IM3Updatable.h"

#include <functional>

namespace Engine {
class Animator;
}

namespace Norvellan::Game {

// A per-frame watcher of a gfx object, registered in the juggler exactly
// while active. Activating or deactivating while the juggler is inactive
// fails with the juggler's error; deactivating an idle awaiter does nothing.
class M3GfxAwaiter : public IM3Updatable {
public:
    ~M3GfxAwaiter() override;
    bool IsActive() const { return _isActive; }
    // Drops what it would run; stays registered only if already active.
    void Deactivate();

protected:
    // Also restarts the count of passes: see IsInItsStartPass.
    void Activate();
    // Whether the juggler's running pass is the one the awaiter was started
    // in. The juggler calls an object added during a pass in that same pass,
    // whose frame time went by before the start: a timer must not count it.
    bool IsInItsStartPass() const;

private:
    bool _isActive = false;
    unsigned long _startPass = 0;
};

// Counts view time down (the frame's delta time) and then runs its action
// once: a postponed command or a fixed-length completion.
class M3GfxTimeAwaiter final : public M3GfxAwaiter {
public:
    void Start(float leftTime, std::function<void()> onElapsed);
    // Deactivates and drops the action without running it.
    void Cancel()
    {
        Deactivate();
        _onElapsed = nullptr;
    }
    float LeftTime() const { return _leftTime; }
    void UpdateM3() override;

private:
    float _leftTime = 0.0f;
    std::function<void()> _onElapsed;
};

// The completion and delay watchers of an object with timed commands.
struct M3GfxTimedAwaiters {
    void Cancel()
    {
        complete.Cancel();
        delay.Cancel();
    }
    M3GfxTimeAwaiter complete;
    M3GfxTimeAwaiter delay;
};

// Waits until the animator's layer-0 state (the next one during a
// cross-fade) reaches normalised time 1, then disables the animator and runs
// its action once.
class M3GfxAnimatorCompletionAwaiter final : public M3GfxAwaiter {
public:
    explicit M3GfxAnimatorCompletionAwaiter(Engine::Animator* animator) : _animator(animator) {}
    void Start(std::function<void()> onDone);
    // Forgets the animator; the awaiter must not be started afterwards.
    void Detach()
    {
        _animator = nullptr;
        _onDone = nullptr;
    }
    void UpdateM3() override;

private:
    Engine::Animator* _animator;
    std::function<void()> _onDone;
};

} // namespace Norvellan::Game
