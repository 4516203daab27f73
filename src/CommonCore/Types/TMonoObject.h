#pragma once

#include "CommonCore/Types/IObject.h"
#include "Scene/Component.h"

#include <string>
#include <unordered_set>

namespace Norvellan::Core {

// Base of scene components that form a tree with TObjects and each other.
// Disposing one disposes its children and destroys its scene object; the
// engine's destruction of the component (however it comes) runs
// PerformDispose once. PerformCreate runs when the engine wakes the component,
// PerformPostCreate before its first frame.
class TMonoObject : public Engine::Component, public IObject {
public:
    ~TMonoObject() override;

    IObject* Parent() const override { return _parent; }
    void SetParent(IObject* value);
    bool Disposed() const override { return _disposed; }
    // The scene object's name.
    std::string Name() const override;

    // Disposes every child (each time it is called), then asks the engine to
    // destroy the scene object.
    void Dispose() override;

    void AddChild(IObject* child);
    void RemoveChild(IObject* child);
    const std::unordered_set<IObject*>& Children() const { return _children; }

protected:
    TMonoObject() = default;

    virtual void PerformPostCreate() {}
    virtual void PerformCreate() = 0;
    virtual void PerformDispose() = 0;

    void Awake() override { PerformCreate(); }
    void Start() override { PerformPostCreate(); }
    void OnDestroy() override;

private:
    friend class TObject;

    std::unordered_set<IObject*> _children;
    IObject* _parent = nullptr;
    bool _parentIsTree = false;
    bool _disposed = false;
};

} // namespace Norvellan::Core
