#pragma once

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimCommands.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimatorDriver.h"

namespace Engine {
class GameObject;
}

namespace Norvellan::Game {

// Drives the animator of a part of a view's own object with the pooled
// animations' commands. Not pooled; Dispose destroys nothing.
class M3GfxSubAnimator final : public M3GfxAnimCommands<M3GfxSubAnimator> {
public:
    static constexpr int DEFAULT_LAYER = M3GfxAnimatorDriver::DEFAULT_LAYER;

    explicit M3GfxSubAnimator(Engine::GameObject* source);
    M3GfxSubAnimator(const M3GfxSubAnimator&) = delete;
    M3GfxSubAnimator& operator=(const M3GfxSubAnimator&) = delete;

    void PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef, float normalizedStartTime,
                            OnDone onDone, float crossfadeDuration, float delay);
    void Dispose();
    Engine::Animator* Animator() const { return _driver.Animator(); }

private:
    M3GfxAnimatorDriver _driver;
    OnDone _pendingDone;
};

} // namespace Norvellan::Game
