#pragma once

#include "Core/Event.h"

#include <utility>

namespace Norvellan::Match3Core {

// One handler on one event, removed when the subscription is destroyed,
// reset or assigned over. Move-only. The event must outlive the subscription,
// or the subscription must be released (forgotten unremoved) before the
// event goes: a mech API whose mechs are already destroyed releases.
class M3EventSubscription {
public:
    M3EventSubscription() = default;

    template <class... Args>
    M3EventSubscription(Engine::Event<Args...>& event, typename Engine::Event<Args...>::Handler handler)
        : _event(&event), _handle(event.Add(std::move(handler))), _remove(&RemoveFrom<Args...>)
    {
    }

    M3EventSubscription(const M3EventSubscription&) = delete;
    M3EventSubscription& operator=(const M3EventSubscription&) = delete;

    M3EventSubscription(M3EventSubscription&& other) noexcept
        : _event(std::exchange(other._event, nullptr)), _handle(std::exchange(other._handle, 0)),
          _remove(std::exchange(other._remove, nullptr))
    {
    }

    M3EventSubscription& operator=(M3EventSubscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _event = std::exchange(other._event, nullptr);
            _handle = std::exchange(other._handle, 0);
            _remove = std::exchange(other._remove, nullptr);
        }
        return *this;
    }

    ~M3EventSubscription() { Reset(); }

    // Removes the handler now; nothing when not subscribed.
    void Reset() noexcept
    {
        if (_event)
            _remove(_event, _handle);
        Release();
    }

    // Forgets the handler without touching the event.
    void Release() noexcept
    {
        _event = nullptr;
        _handle = 0;
        _remove = nullptr;
    }

    bool IsSubscribed() const { return _event != nullptr; }

private:
    template <class... Args>
    static void RemoveFrom(void* event, Engine::EventHandle handle)
    {
        static_cast<Engine::Event<Args...>*>(event)->Remove(handle);
    }

    void* _event = nullptr;
    Engine::EventHandle _handle = 0;
    void (*_remove)(void*, Engine::EventHandle) = nullptr;
};

} // namespace Norvellan::Match3Core
