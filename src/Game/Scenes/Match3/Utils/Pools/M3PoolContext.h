#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"
#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"

#include <memory>
#include <typeindex>
#include <utility>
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
    // Forgets every pool; the shared ones go, and their instances with them
    // keep no pool.
    void RemoveAllPools();

    // The context's one pool of kind TPool, made on first use and kept for
    // the context's life: a pool that a view class shares over its rounds (a
    // view lasts one round, its instances outlive it until every pool's
    // instances are given back).
    template <typename TPool>
    TPool& SharedPool()
    {
        for (const auto& [type, pool] : _sharedPools)
            if (type == typeid(TPool))
                return static_cast<TPool&>(*pool);
        auto pool = std::make_unique<TPool>();
        TPool& made = *pool;
        _sharedPools.emplace_back(std::type_index(typeid(TPool)), std::move(pool));
        return made;
    }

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
    std::vector<std::pair<std::type_index, std::unique_ptr<Pools::M3Pool>>> _sharedPools;
};

} // namespace Norvellan::Game
