#pragma once

#include "Scene/ComponentKind.h"
#include "Scene/Object.h"

#include <cstdint>
#include <string>

namespace Engine {

class GameObject;
class Transform;
class SceneManager;


// A piece of behaviour attached to a scene object. The life-cycle hooks run
// in this order: Awake (first time the object is active), OnEnable (each time
// it becomes active and enabled), Start (before its first Update), Update and
// LateUpdate (every frame while active and enabled), OnDisable, OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    // False for a component made apart from any object (tests of its logic).
    bool HasGameObject() const { return _gameObject != nullptr; }
    Transform& GetTransform() const;
    // The object's name.
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // The run-time class name without namespaces ("AudioSource").
    virtual std::string GetTypeName() const;

    // ComponentKind bits of this component's class and its bases.
    std::uint16_t Kinds() const { return _kinds; }
    bool IsKind(std::uint16_t kind) const { return (_kinds & kind) != 0; }

protected:
    Component() = default;
    void MarkKind(std::uint16_t kind) { _kinds = static_cast<std::uint16_t>(_kinds | kind); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void PerformDestroy() override;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;

    // Hooks go through these so one failing component does not stop the frame.
    void CallAwake();
    void CallEnable();
    void CallDisable();
    void CallStart();
    void CallDestroyHook();
    void RefreshEnabledState();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false; // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _startQueued = false;
    bool _destroyHookCalled = false; // a destroy set off by OnDestroy must not run it again
    int _behaviourSlot = -1; // index in the scene manager's update list
    std::uint16_t _kinds = 0;
};

} // namespace Engine

#include "Scene/GameObject.h"

namespace Engine {
template <typename T>
T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}

template <MarkedComponentKind T>
bool HasComponentKind(const Component& component)
{
    return component.IsKind(T::COMPONENT_KIND);
}
} // namespace Engine
