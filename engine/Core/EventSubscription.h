#pragma once

#include <cstddef>
#include <utility>

namespace Engine {

// Handle of one entry in an event or an observer list. Zero is never issued.
using EventHandle = std::size_t;

class EventSubscription;

// One raise under way in a list (an Event, an Observers list) that its
// handlers may destroy. The list keeps the innermost; its destruction marks
// them all gone, so that none touches it again.
class RaiseScope {
public:
    explicit RaiseScope(RaiseScope*& innermost) noexcept : _innermost(innermost), _outer(innermost)
    {
        innermost = this;
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;
    ~RaiseScope()
    {
        if (!_gone)
            _innermost = _outer;
    }

    bool Gone() const { return _gone; }

    // For the list's destructor.
    static void MarkAllGone(RaiseScope* innermost) noexcept
    {
        for (RaiseScope* scope = innermost; scope; scope = scope->_outer)
            scope->_gone = true;
    }

private:
    RaiseScope*& _innermost;
    RaiseScope* _outer;
    bool _gone = false;
};

// What a subscription asks of the list that issued it (an Event, an
// Observers list). The list keeps, beside each entry, the subscription that
// owns it, so whichever side goes first leaves the other sound.
struct SubscriptionSourceOps {
    // Drops the entry; the list forgets its owner.
    void (*remove)(void* source, EventHandle handle) noexcept;
    // The entry's subscription now lives at owner.
    void (*rebind)(void* source, EventHandle handle, EventSubscription* owner) noexcept;
};

// One entry in one event or observer list, removed when the subscription is
// destroyed, reset or assigned over. The list releases the subscription when
// it goes (or is cleared) first: the subscription then answers unsubscribed
// and its destruction touches nothing. Move-only; held by value or in a
// container.
class EventSubscription {
public:
    EventSubscription() = default;

    // For lists: binds this subscription to their entry.
    EventSubscription(void* source, EventHandle handle, const SubscriptionSourceOps& ops) noexcept
        : _source(source), _handle(handle), _ops(&ops)
    {
        _ops->rebind(_source, _handle, this);
    }

    // Subscribes handler (or listener) to source: the same as source.Subscribe(handler).
    template <class TSource, class THandler>
    EventSubscription(TSource& source, THandler&& handler)
        : EventSubscription(source.Subscribe(std::forward<THandler>(handler)))
    {
    }

    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;

    EventSubscription(EventSubscription&& other) noexcept { Take(other); }

    EventSubscription& operator=(EventSubscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }

    ~EventSubscription() { Reset(); }

    // Removes the entry now; nothing when not subscribed.
    void Reset() noexcept
    {
        if (!_source)
            return;
        void* source = _source;
        const EventHandle handle = _handle;
        const SubscriptionSourceOps* ops = _ops;
        Release();
        ops->remove(source, handle);
    }

    // Forgets the entry without touching its list: the list calls it when
    // it goes or drops the entry itself.
    void Release() noexcept
    {
        _source = nullptr;
        _handle = 0;
        _ops = nullptr;
    }

    bool IsSubscribed() const { return _source != nullptr; }

    // For lists that move: the entry now lives in source.
    void Rebase(void* source) noexcept { _source = source; }

private:
    void Take(EventSubscription& other) noexcept
    {
        _source = std::exchange(other._source, nullptr);
        _handle = std::exchange(other._handle, 0);
        _ops = std::exchange(other._ops, nullptr);
        if (_source)
            _ops->rebind(_source, _handle, this);
    }

    void* _source = nullptr;
    EventHandle _handle = 0;
    const SubscriptionSourceOps* _ops = nullptr;
};

} // namespace Engine
