#pragma once

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimCommands.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimatorDriver.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAwaiter.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"

namespace Norvellan::Game {

// A pooled animated effect or element part.
class M3GfxAnimation : public M3GfxObject, public M3GfxAnimCommands<M3GfxAnimation> {
public:
    using M3GfxObject::M3GfxObject;

    virtual void PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef,
                                    float normalizedStartTime, OnDone onDone, float crossfadeDuration,
                                    float delay) = 0;

    void PlayOnceAndRelease(const std::string& stateName, float speedCoef = 1.0f, float crossfadeDuration = 0.0f,
                            float delay = 0.0f)
    {
        PerformAnimCommand(stateName, PlayMode::Once, speedCoef, 0.0f, &ReleaseAnimation, crossfadeDuration, delay);
    }
    void PlayOnceAndRelease(float delay = 0.0f)
    {
        PerformAnimCommand({}, PlayMode::Once, 1.0f, 0.0f, &ReleaseAnimation, 0.0f, delay);
    }
    static void ReleaseAnimation(M3GfxAnimation& anim) { anim.Release(); }
};

// Played by the animator component of its object. Tile views also make one
// on their own object, outside any pool.
class ByAnimatorM3GfxAnimation final : public M3GfxAnimation {
public:
    explicit ByAnimatorM3GfxAnimation(Engine::GameObject* source);

    void PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef, float normalizedStartTime,
                            OnDone onDone, float crossfadeDuration, float delay) override;
    void ClearForPool() override;
    void Dispose() override;
    Engine::Animator* Animator() const { return _driver.Animator(); }

private:
    M3GfxAnimatorDriver _driver;
    OnDone _pendingDone;
};

// An object whose effect plays by itself while it is active; it has no
// states, only a fixed duration.
class ByActivationM3GfxAnimation final : public M3GfxAnimation {
public:
    ByActivationM3GfxAnimation(Engine::GameObject* source, float duration);

    void PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef, float normalizedStartTime,
                            OnDone onDone, float crossfadeDuration, float delay) override;
    void ClearForPool() override;
    void Dispose() override;

private:
    float _duration;
    M3GfxTimedAwaiters _awaiters;
    // The running command's callback: the completion awaiter's action only
    // points at it, and so stays in the function's own small buffer.
    OnDone _pendingDone;
};

} // namespace Norvellan::Game
