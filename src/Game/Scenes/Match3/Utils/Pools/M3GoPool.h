#pragma once

#include "Core/Quaternion.h"
#include "Core/Vector.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

// A pool of objects with a scene object each. Resting objects sit under the
// context's container; a taken one is moved under the parent it was taken
// for and reset to the board's plane.
template <typename T>
class M3GoPool : public Pools::M3Pool {
public:
    T* GetInstance(Engine::Transform* parentTransform)
    {
        _targetParentTransform = parentTransform;
        T* instance = M3PoolCast<T>(Pools::M3Pool::GetInstance());
        _targetParentTransform = nullptr;
        Engine::Transform* display = instance->Display();
        if (display->Parent() != parentTransform)
            display->SetParent(parentTransform, false);
        display->SetLocalPosition({0.0f, 0.0f, 0.0f});
        display->SetLocalRotation(Engine::Quaternion::Identity());
        // Unit scale in the board's plane, zero depth.
        display->SetLocalScale({1.0f, 1.0f, 0.0f});
        return instance;
    }

    void PutInstance(IM3Poolable* instance) override
    {
        auto* go = M3PoolCast<T>(instance);
        Engine::Transform* container = Container();
        Engine::Transform* display = go->Display();
        // A scene torn down whole gives its views back after its objects are
        // gone: there is nothing left to move.
        const bool gone = display->IsDestroyed() || (container && container->IsDestroyed());
        if (!go->IsInPool() && !gone)
            display->SetParent(container, false);
        Pools::M3Pool::PutInstance(instance);
    }

    void Populate(int targetInstanceCount) override
    {
        _targetParentTransform = Container();
        Pools::M3Pool::Populate(targetInstanceCount);
        _targetParentTransform = nullptr;
    }

protected:
    std::unique_ptr<IM3Poolable> CreateNewInstance() final { return CreateNewInstance(_targetParentTransform); }
    virtual std::unique_ptr<T> CreateNewInstance(Engine::Transform* parentTransform) = 0;

private:
    static Engine::Transform* Container()
    {
        M3PoolContext* context = M3PoolContext::Instance();
        return context ? context->pooledGameObjectContainer : nullptr;
    }

    Engine::Transform* _targetParentTransform = nullptr;
};

} // namespace Norvellan::Game
