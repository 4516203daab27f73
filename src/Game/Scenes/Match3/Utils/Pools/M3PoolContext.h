#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"
#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"

#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

namespace Pools {
class M3Pool;
}

// What the pools share: the container resting objects sit under, every pool
// and every instance ever made. The scene owns one; a test makes its own and
// drops it to start clean. Pools register with the live context when they
// are made and must not outlive it.
class M3PoolContext : public LiveInstance<M3PoolContext> {
public:
    M3PoolContext() = default;
    ~M3PoolContext();

    // The parent of resting pooled objects; the scene keeps it inactive.
    Engine::Transform* pooledGameObjectContainer = nullptr;
    bool DisposeAllowed() const { return _disposeAllowed; }

    // Gives back every instance that is out of its pool, in creation order.
    void ReleaseAllInstancesOfAllPools();
    // Destroys every instance; the pools stay registered and make new ones.
    void DisposeAllInstancesOfAllPools();
    void RemoveAllPools();

    std::size_t PoolCount() const { return _allPools.size(); }
    std::size_t InstanceCount() const { return _allInstances.size(); }

private:
    friend class Pools::M3Pool;
    void AddPool(Pools::M3Pool* pool) { _allPools.push_back(pool); }
    void ForgetPool(Pools::M3Pool* pool);
    IM3Poolable* AddInstance(std::unique_ptr<IM3Poolable> instance);

    bool _disposeAllowed = false;
    std::vector<Pools::M3Pool*> _allPools;
    std::vector<std::unique_ptr<IM3Poolable>> _allInstances;
};

} // namespace Norvellan::Game
