#pragma once

#include "CommonCore/Types/IObject.h"

#include <string>
#include <unordered_set>

namespace Norvellan::Core {

// Base of plain objects that form a tree. A parent knows its children by
// reference and disposes them with itself; the tree owns no memory. Setting a
// parent adds this object to a TObject or TMonoObject parent's children,
// clearing it (or setting another) removes it again. Destroying an object unlinks it from its
// parent and its children, so no one is left holding a dangling link.
class TObject : public IObject {
public:
    explicit TObject(IObject* parent);
    ~TObject() override;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    IObject* Parent() const override { return _parent; }
    void SetParent(IObject* value);
    bool Disposed() const override { return _disposed; }
    std::string Name() const override { return {}; }

    // Disposes the children (in no defined order), then PerformDispose, once;
    // a Dispose while that runs does nothing. Links are left as they are.
    void Dispose() override;

    void AddChild(IObject* child);
    void RemoveChild(IObject* child);
    const std::unordered_set<IObject*>& Children() const { return _children; }

protected:
    virtual void PerformDispose() = 0;

private:
    friend class TMonoObject;
    // Shared by both tree kinds: tells a TObject or TMonoObject parent, and no
    // other kind of IObject.
    static void LinkParent(IObject* self, IObject*& parentField, bool& parentIsTree, IObject* value);
    static void Unlink(IObject* self, IObject* parent, bool parentIsTree, std::unordered_set<IObject*>& children);
    static void DisposeChildren(const std::unordered_set<IObject*>& children);

    std::unordered_set<IObject*> _children;
    IObject* _parent = nullptr;
    bool _parentIsTree = false;
    bool _disposing = false;
    bool _disposed = false;
};

} // namespace Norvellan::Core
