#include "CommonCore/Types/TObject.h"

#include "CommonCore/Types/TMonoObject.h"

#include <vector>

namespace Norvellan::Core {

namespace {

// Whether the parent is of a tree kind (and so was told).
bool AddTo(IObject* parent, IObject* child)
{
    if (auto* mono = dynamic_cast<TMonoObject*>(parent)) {
        mono->AddChild(child);
        return true;
    }
    if (auto* plain = dynamic_cast<TObject*>(parent)) {
        plain->AddChild(child);
        return true;
    }
    return false;
}

void RemoveFrom(IObject* parent, IObject* child)
{
    if (auto* mono = dynamic_cast<TMonoObject*>(parent))
        mono->RemoveChild(child);
    else if (auto* plain = dynamic_cast<TObject*>(parent))
        plain->RemoveChild(child);
}

} // namespace

TObject::TObject(IObject* parent)
{
    SetParent(parent);
}

TObject::~TObject()
{
    Unlink(this, _parent, _parentIsTree, _children);
}

void TObject::LinkParent(IObject* self, IObject*& parentField, bool& parentIsTree, IObject* value)
{
    // Only a tree-kind parent is looked at again: another kind of IObject is
    // never told about the child, so it may be gone without clearing the link.
    // A move from one parent to another lets the old one go: it would keep a
    // link that the child's destruction no longer clears.
    if (parentField && parentIsTree && parentField != value)
        RemoveFrom(parentField, self);
    bool isTree = false;
    if (value)
        isTree = AddTo(value, self);
    parentField = value;
    parentIsTree = isTree;
}

void TObject::Unlink(IObject* self, IObject* parent, bool parentIsTree, std::unordered_set<IObject*>& children)
{
    if (parent && parentIsTree)
        RemoveFrom(parent, self);
    const std::vector<IObject*> snapshot(children.begin(), children.end());
    children.clear();
    for (IObject* child : snapshot) {
        if (auto* mono = dynamic_cast<TMonoObject*>(child)) {
            if (mono->_parent == self) {
                mono->_parent = nullptr;
                mono->_parentIsTree = false;
            }
        } else if (auto* plain = dynamic_cast<TObject*>(child)) {
            if (plain->_parent == self) {
                plain->_parent = nullptr;
                plain->_parentIsTree = false;
            }
        }
    }
}

void TObject::DisposeChildren(const std::unordered_set<IObject*>& children)
{
    // A child's disposal may unlink it from this parent.
    const std::vector<IObject*> snapshot(children.begin(), children.end());
    for (IObject* child : snapshot)
        child->Dispose();
}

void TObject::SetParent(IObject* value)
{
    LinkParent(this, _parent, _parentIsTree, value);
}

void TObject::Dispose()
{
    // A child may dispose its parent from its own disposal: the disposal under
    // way is not begun again inside it.
    if (_disposed || _disposing)
        return;
    _disposing = true;
    try {
        DisposeChildren(_children);
        PerformDispose();
    } catch (...) {
        // A failed disposal may be tried again.
        _disposing = false;
        throw;
    }
    _disposing = false;
    _disposed = true;
}

void TObject::AddChild(IObject* child)
{
    _children.insert(child);
}

void TObject::RemoveChild(IObject* child)
{
    _children.erase(child);
}

} // namespace Norvellan::Core
