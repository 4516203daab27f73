#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

namespace Pools {
class M3Pool;
}

// An object a pool hands out and takes back. Pools own their instances
// through the pool context; users hold plain pointers and give them back
// with Release.
class IM3Poolable {
public:
    virtual ~IM3Poolable() = default;
    virtual void SetParentPool(Pools::M3Pool* pool) = 0;
    virtual Pools::M3Pool* ParentPool() const = 0;
    // Back to a resting state before the object goes into its pool.
    virtual void ClearForPool() = 0;
    virtual void Dispose() = 0;
    virtual bool IsInPool() const = 0;
    virtual void SetIsInPool(bool isInPool) = 0;
    virtual void Release() = 0;
    // How the object names itself in the pool's errors.
    virtual std::string ToString() const = 0;
};

// A poolable with a scene object of its own.
class IM3PoolableGo : public IM3Poolable {
public:
    virtual Engine::Transform* Display() const = 0;
};

} // namespace Norvellan::Game
