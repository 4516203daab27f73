/*
 * Lends its links and child set to TObject's static helpers, so both tree kinds follow the same
 * linking rules, and leaves its own disposal to the engine's destruction callback.
 */
#include "CommonCore/Types/TMonoObject.h"

#include "CommonCore/Types/TObject.h"
#include "Scene/GameObject.h"

namespace Norvellan::Core {

TMonoObject::~TMonoObject()
{
    TObject::Unlink(this, _parent, _parentIsTree, _children);
}

void TMonoObject::SetParent(IObject* value)
{
    TObject::LinkParent(this, _parent, _parentIsTree, value);
}

std::string TMonoObject::Name() const
{
    return GetGameObject().Name();
}

void TMonoObject::Dispose()
{
    TObject::DisposeChildren(_children);
    Engine::Object::Destroy(&GetGameObject());
}

void TMonoObject::OnDestroy()
{
    if (_disposed)
        return;
    PerformDispose();
    // Set after PerformDispose returns, so Disposed() still reads false inside it.
    _disposed = true;
}

void TMonoObject::AddChild(IObject* child)
{
    _children.insert(child);
}

void TMonoObject::RemoveChild(IObject* child)
{
    _children.erase(child);
}

} // namespace Norvellan::Core
