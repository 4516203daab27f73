#pragma once

#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Norvellan::Game {

class M3PoolContext;

namespace Pools {

// A LIFO stack of resting instances: the last one given back is the first
// taken. A dry pool makes a new instance and keeps it afterwards; a pool
// never shrinks. Instances belong to the live M3PoolContext.
class M3Pool {
public:
    virtual ~M3Pool();
    M3Pool(const M3Pool&) = delete;
    M3Pool& operator=(const M3Pool&) = delete;

    // Throws std::logic_error "instance ({0}) is already in pool!".
    virtual void PutInstance(IM3Poolable* instance);
    // Makes instances until targetInstanceCount rest in the pool.
    virtual void Populate(int targetInstanceCount);

    IM3Poolable* GetInstance();
    int PooledInstanceCount() const { return _pooledInstanceCount; }

    // Forward to the live context.
    static void ReleaseAllInstancesOfAllPools();
    static void DisposeAllInstancesOfAllPools();
    static void RemoveAllPools();

protected:
    // Registers with the live context (std::logic_error without one).
    M3Pool();
    virtual std::unique_ptr<IM3Poolable> CreateNewInstance() = 0;

private:
    friend class Game::M3PoolContext;
    IM3Poolable* GetNewInstance();
    void StoreAtCount(IM3Poolable* instance);

    M3PoolContext* _context;
    std::vector<IM3Poolable*> _pooledInstanceStorage;
    int _pooledInstanceCount = 0;
};

} // namespace Pools

// Throws std::bad_cast for an instance that is not a T.
template <typename T>
T* M3PoolCast(IM3Poolable* instance)
{
    if (!instance)
        return nullptr;
    auto* typed = dynamic_cast<T*>(instance);
    if (!typed)
        throw std::bad_cast();
    return typed;
}

// A pool of plain objects, made with T's parameterless constructor.
template <typename T>
class M3Pool : public Pools::M3Pool {
public:
    T* GetInstance() { return M3PoolCast<T>(Pools::M3Pool::GetInstance()); }

protected:
    std::unique_ptr<IM3Poolable> CreateNewInstance() override { return std::make_unique<T>(); }
};

} // namespace Norvellan::Game
