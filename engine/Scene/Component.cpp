/*
 * Drives a component through its life-cycle hooks and records in flags which of them have run.
 * SetEnabled and the owning GameObject's activation both end in RefreshEnabledState, which
 * compares the wanted state with those flags and calls only the hooks still due. Each Call method
 * sets its flag before running the hook, so a hook that re-enters finds the state already updated.
 */
#include "Scene/Component.h"

#include "Core/Log.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace Engine {

namespace {
template <typename F>
void GuardedComponentCall(F&& f)
{
    // The exception ends only this hook; flags the caller set beforehand stay set, so a failed
    // Awake is not tried again.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}
} // namespace

Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

const std::string& Component::Name() const { return _gameObject->Name(); }

bool Component::IsActiveAndEnabled() const
{
    return !IsDestroyed() && _enabled && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    RefreshEnabledState();
}

void Component::RefreshEnabledState()
{
    if (IsDestroyed() || !_gameObject)
        return;
    bool active = _gameObject->ActiveInHierarchy();
    if (active && !_awoken) {
        CallAwake();
        // Awake may have deactivated the object.
        active = _gameObject->ActiveInHierarchy();
    }
    // Awake may also have destroyed this component, and OnEnable must not follow OnDestroy.
    if (IsDestroyed())
        return;
    if (active && _enabled && !_enableCalled)
        CallEnable();
    else if ((!active || !_enabled) && _enableCalled)
        CallDisable();
}

std::string Component::GetTypeName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates with malloc, and free accepts the null it returns on failure.
    std::free(demangled);
    // Drop namespaces (but not those inside template arguments).
    std::size_t end = full.find('<');
    // For Engine::Foo<Engine::Bar> the search backwards from '<' finds the first "::", giving
    // Foo<Engine::Bar>.
    std::size_t cut = full.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

void Component::CallAwake()
{
    _awoken = true;
    GuardedComponentCall([this] { Awake(); });
}

void Component::CallEnable()
{
    _enableCalled = true;
    SceneManager::RegisterBehaviour(*this);
    if (!_started)
        SceneManager::QueueStart(*this);
    GuardedComponentCall([this] { OnEnable(); });
}

void Component::CallDisable()
{
    _enableCalled = false;
    SceneManager::UnregisterBehaviour(*this);
    GuardedComponentCall([this] { OnDisable(); });
}

void Component::CallStart()
{
    _started = true;
    GuardedComponentCall([this] { Start(); });
}

void Component::CallDestroyHook()
{
    // A component that never awoke gets no OnDestroy.
    if (_awoken && !_destroyHookCalled) {
        _destroyHookCalled = true;
        GuardedComponentCall([this] { OnDestroy(); });
    }
}

void Component::PerformDestroy()
{
    // GameObject::GetTransform dereferences a raw pointer to it, so the transform must live as
    // long as its object.
    if (dynamic_cast<Transform*>(this)) {
        Log::Error("A Transform can't be destroyed on its own; destroy its GameObject instead");
        return;
    }
    // Marked first so that a hook destroying it again does nothing.
    MarkDestroyed();
    if (_enableCalled)
        CallDisable();
    CallDestroyHook();
    SceneManager::UnregisterBehaviour(*this);
    if (_gameObject)
        SceneManager::DeferFree(_gameObject->DetachComponent(this));
}

} // namespace Engine
