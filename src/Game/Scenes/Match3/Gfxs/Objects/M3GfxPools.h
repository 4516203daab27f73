/*
 * Creates pooled gfx objects by cloning a template and wrapping the clone in the class that
 * controls it. CreateNewInstance fixes the order: clone, optional init action, then Wrap, which
 * the concrete pools supply. Pools of timed kinds also keep a duration that they hand to the
 * instances they make. Both animation pools share one element type, so code that takes an instance
 * need not know how it is played.
 */
#pragma once

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxParticleSystem.h"
#include "Game/Scenes/Match3/Utils/Pools/M3GoPool.h"

#include <functional>

namespace Engine {
class GameObject;
}

namespace Norvellan::Game {

// How a gfx pool makes the scene object of a new instance: instantiates its
// template (a content prefab) under the parent.
using M3GfxPrefab = std::function<Engine::GameObject*(Engine::Transform* parent)>;
// Run on every new clone before it is wrapped; may be empty.
using M3GfxCloneInitAction = std::function<void(Engine::GameObject&)>;

// A scene-object pool that clones a template and wraps the clone as TGfx.
template <typename TGfx>
class M3GfxPool : public M3GoPool<TGfx> {
public:
    M3GfxPool(M3GfxPrefab prefab, M3GfxCloneInitAction cloneInitAction)
        : _prefab(std::move(prefab)), _cloneInitAction(std::move(cloneInitAction))
    {
    }

protected:
    std::unique_ptr<TGfx> CreateNewInstance(Engine::Transform* parentTransform) final
    {
        // _prefab must be set, as calling an empty std::function throws. It must also return an
        // object, since the init action and the wrappers' constructors use the clone unchecked.
        Engine::GameObject* clone = _prefab(parentTransform);
        if (_cloneInitAction)
            _cloneInitAction(*clone);
        // Wrapped last because some constructors look up components: an Animator added by the init
        // action is still found.
        return Wrap(clone);
    }
    // The caller owns the returned wrapper. Deleting the wrapper does not destroy the clone; its
    // Dispose does.
    virtual std::unique_ptr<TGfx> Wrap(Engine::GameObject* clone) = 0;

private:
    M3GfxPrefab _prefab;
    M3GfxCloneInitAction _cloneInitAction;
};

class M3GfxImagePool final : public M3GfxPool<M3GfxImage> {
public:
    using M3GfxPool::M3GfxPool;

protected:
    std::unique_ptr<M3GfxImage> Wrap(Engine::GameObject* clone) override
    {
        return std::make_unique<M3GfxImage>(clone);
    }
};

class M3GfxAnimationPool : public M3GfxPool<M3GfxAnimation> {
public:
    using M3GfxPool::M3GfxPool;

protected:
    // Sealed here, so animation pools differ only in CreateM3GfxAnimationInstance.
    std::unique_ptr<M3GfxAnimation> Wrap(Engine::GameObject* clone) final
    {
        return CreateM3GfxAnimationInstance(clone);
    }
    virtual std::unique_ptr<M3GfxAnimation> CreateM3GfxAnimationInstance(Engine::GameObject* source) = 0;
};

class ByAnimatorM3GfxAnimationPool final : public M3GfxAnimationPool {
public:
    using M3GfxAnimationPool::M3GfxAnimationPool;

protected:
    std::unique_ptr<M3GfxAnimation> CreateM3GfxAnimationInstance(Engine::GameObject* source) override
    {
        // The clone needs an Animator that GetComponent finds, since the driver uses it unchecked
        // when a command runs.
        return std::make_unique<ByAnimatorM3GfxAnimation>(source);
    }
};

class ByActivationM3GfxAnimationPool final : public M3GfxAnimationPool {
public:
    ByActivationM3GfxAnimationPool(M3GfxPrefab prefab, float duration, M3GfxCloneInitAction cloneInitAction)
        : M3GfxAnimationPool(std::move(prefab), std::move(cloneInitAction)), _duration(duration)
    {
    }

protected:
    std::unique_ptr<M3GfxAnimation> CreateM3GfxAnimationInstance(Engine::GameObject* source) override
    {
        return std::make_unique<ByActivationM3GfxAnimation>(source, _duration);
    }

private:
    // The time after which an instance given a callback is switched off and calls it.
    float _duration;
};

class M3GfxParticleSystemPool final : public M3GfxPool<M3GfxParticleSystem> {
public:
    M3GfxParticleSystemPool(M3GfxPrefab prefab, float finalizationDuration, M3GfxCloneInitAction cloneInitAction)
        : M3GfxPool(std::move(prefab), std::move(cloneInitAction)), _finalizationDuration(finalizationDuration)
    {
    }

protected:
    std::unique_ptr<M3GfxParticleSystem> Wrap(Engine::GameObject* clone) override
    {
        // The clone needs a ParticleSystem component: even ClearForPool uses it unchecked.
        return std::make_unique<M3GfxParticleSystem>(clone, _finalizationDuration);
    }

private:
    float _finalizationDuration;
};

} // namespace Norvellan::Game
