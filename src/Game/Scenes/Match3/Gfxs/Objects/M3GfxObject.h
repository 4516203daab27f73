#pragma once

#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"

namespace Engine {
class GameObject;
}

namespace Norvellan::Game {

// A pooled scene object of the board's effects and element parts. It is
// given back with Release and destroyed only by the pool-wide disposal.
class M3GfxObject : public IM3PoolableGo {
public:
    explicit M3GfxObject(Engine::GameObject* source);

    Engine::Transform* Display() const override { return _display; }
    void SetParentPool(Pools::M3Pool* pool) override { _parentPool = pool; }
    Pools::M3Pool* ParentPool() const override { return _parentPool; }
    // Throws std::logic_error "illegal dispose call!" outside the pool-wide
    // disposal; destroys the scene object.
    void Dispose() override;
    bool IsInPool() const override { return _isInPool; }
    void SetIsInPool(bool isInPool) override { _isInPool = isInPool; }
    // Back to the parent pool; nothing for an object made outside a pool.
    void Release() override;
    std::string ToString() const override;

protected:
    Engine::GameObject* DisplayObject() const;

private:
    Engine::Transform* _display;
    Pools::M3Pool* _parentPool = nullptr;
    bool _isInPool = false;
};

// A static picture.
class M3GfxImage final : public M3GfxObject {
public:
    using M3GfxObject::M3GfxObject;
    void ClearForPool() override {}
};

} // namespace Norvellan::Game
