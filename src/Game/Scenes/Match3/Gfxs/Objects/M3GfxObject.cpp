/*
 * Wraps the transform of one scene object and ties its life to a pool. Release hands the object
 * back for reuse, while Dispose destroys it and is allowed only when the pool context says so. A
 * null _display marks a disposed object, which DisplayObject and ToString allow for.
 */
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"

#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>

namespace Norvellan::Game {

M3GfxObject::M3GfxObject(Engine::GameObject* source) : _display(&source->GetTransform()) {}

void M3GfxObject::Dispose()
{
    const M3PoolContext* context = M3PoolContext::Instance();
    if (!context || !context->DisposeAllowed())
        throw std::logic_error("illegal dispose call!");
    if (_display)
        Engine::Object::Destroy(&_display->GetGameObject());
    // Cleared so that a second allowed Dispose destroys nothing.
    _display = nullptr;
}

void M3GfxObject::Release()
{
    if (_parentPool)
        _parentPool->PutInstance(this);
}

std::string M3GfxObject::ToString() const
{
    return _display ? _display->GetGameObject().Name() : std::string("disposed");
}

Engine::GameObject* M3GfxObject::DisplayObject() const
{
    return _display ? &_display->GetGameObject() : nullptr;
}

} // namespace Norvellan::Game
