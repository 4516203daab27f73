#pragma once

#include "Core/EventSubscription.h"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

// A model object's observers: any number of IListener objects, told in the
// order they subscribed. Each observer holds the EventSubscription that
// Subscribe returns; dropping it unsubscribes, and a list that goes (or is
// ended or cleared) first releases it.
//
// While a notice is raised, an observer may unsubscribe itself or any other
// and may subscribe others: one that goes before its turn is skipped, one
// that comes first hears the next notice. Entries are only marked during a
// notice and settled after the outermost one, so a notice never allocates;
// with no observer it costs one test. Joining changes who hears, not the
// observed object: an observer holding its model const may subscribe. An
// observer may destroy the list (with its model) in a notice: the notice
// ends there.
template <class IListener>
class Observers {
public:
    using Listener = IListener;

    Observers() = default;
    Observers(const Observers&) = delete;
    Observers& operator=(const Observers&) = delete;
    ~Observers()
    {
        RaiseScope::MarkAllGone(_notices);
        Clear();
    }

    [[nodiscard]] EventSubscription Subscribe(IListener& listener) const
    {
        const EventHandle handle = ++_lastHandle;
        _entries.push_back(Entry{&listener, handle, nullptr});
        return EventSubscription(Self(), handle, OPS);
    }

    // Puts the listener before every other: for the one that must hear
    // first. Not while a notice is raised.
    [[nodiscard]] EventSubscription SubscribeFirst(IListener& listener) const
    {
        if (_depth > 0)
            throw std::logic_error("an observer cannot come first while a notice is raised");
        const EventHandle handle = ++_lastHandle;
        _entries.insert(_entries.begin(), Entry{&listener, handle, nullptr});
        return EventSubscription(Self(), handle, OPS);
    }

    bool Empty() const { return _entries.empty(); }

    std::size_t Count() const
    {
        std::size_t count = 0;
        for (const Entry& entry : _entries)
            count += entry.listener ? 1 : 0;
        return count;
    }

    // Calls (observer->*method)(args...) on every observer. The arguments
    // are evaluated once, by the caller, even when nobody listens: guard a
    // costly one with Empty().
    template <class TMethod, class... TArgs>
    void Notify(TMethod method, TArgs&&... args)
    {
        if (_entries.empty())
            return;
        ForEachEvery([&](IListener& listener) { (listener.*method)(args...); });
    }

    // Calls f(observer) on every observer, as a notice.
    template <class F>
    void ForEach(F&& f)
    {
        if (_entries.empty())
            return;
        ForEachEvery(f);
    }

    // True when pred holds for an observer; asks in subscription order.
    template <class TPred>
    bool Any(TPred pred) const
    {
        for (const Entry& entry : _entries)
            if (entry.listener && pred(static_cast<const IListener&>(*entry.listener)))
                return true;
        return false;
    }

    // The end notice: tells every observer through method, then releases
    // them all. Observers that subscribe during it are released unheard.
    template <class TMethod, class... TArgs>
    void End(TMethod method, TArgs&&... args)
    {
        Notify(method, args...);
        Clear();
    }

    // Releases every observer without a notice.
    void Clear() noexcept
    {
        for (Entry& entry : _entries) {
            if (entry.owner)
                std::exchange(entry.owner, nullptr)->Release();
            if (entry.listener) {
                entry.listener = nullptr;
                _hasRemoved = true;
            }
        }
        if (_depth == 0)
            _entries.clear();
    }

private:
    struct Entry {
        IListener* listener;
        EventHandle handle;
        EventSubscription* owner;
    };

    template <class F>
    void ForEachEvery(F&& f)
    {
        // Fixed for the notice: later subscribers wait for the next one.
        const std::size_t count = _entries.size();
        DepthGuard guard(this);
        for (std::size_t i = 0; i < count; ++i)
            if (IListener* listener = _entries[i].listener) {
                f(*listener);
                if (guard.scope.Gone())
                    return;
            }
    }

    // Settles the list after the outermost notice unless an observer
    // destroyed it.
    struct DepthGuard {
        Observers* self;
        RaiseScope scope;
        explicit DepthGuard(Observers* observers) : self(observers), scope(observers->_notices) { ++self->_depth; }
        ~DepthGuard()
        {
            if (!scope.Gone() && --self->_depth == 0 && self->_hasRemoved)
                self->Compact();
        }
    };

    Entry* Find(EventHandle handle)
    {
        for (Entry& entry : _entries)
            if (entry.handle == handle && entry.listener)
                return &entry;
        return nullptr;
    }

    void Remove(EventHandle handle) noexcept
    {
        Entry* entry = Find(handle);
        if (!entry)
            return;
        entry->listener = nullptr;
        entry->owner = nullptr;
        _hasRemoved = true;
        if (_depth == 0)
            Compact();
    }

    // Drops the marked entries, keeping the order of the others; keeps the
    // storage for the next subscriber.
    void Compact() noexcept
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].listener)
                _entries[kept++] = _entries[i];
        _entries.resize(kept, Entry{nullptr, 0, nullptr});
        _hasRemoved = false;
    }

    static void RemoveEntry(void* self, EventHandle handle) noexcept { static_cast<Observers*>(self)->Remove(handle); }
    static void RebindEntry(void* self, EventHandle handle, EventSubscription* owner) noexcept
    {
        if (Entry* entry = static_cast<Observers*>(self)->Find(handle))
            entry->owner = owner;
    }
    static constexpr SubscriptionSourceOps OPS{&RemoveEntry, &RebindEntry};
    Observers* Self() const { return const_cast<Observers*>(this); }

    // The subscriptions are not the observed object's state.
    mutable std::vector<Entry> _entries;
    mutable EventHandle _lastHandle = 0;
    int _depth = 0;
    RaiseScope* _notices = nullptr;
    bool _hasRemoved = false;
};

} // namespace Engine
