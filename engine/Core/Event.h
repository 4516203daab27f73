#pragma once

#include "Core/EventSubscription.h"

#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A list of handlers raised in the order they were added. A handler may add or
// remove handlers (itself included) while the event is being raised: removed
// handlers that have not run yet are skipped, added ones first run on the next
// Raise (or in a raise nested in the handler's own).
//
// A raise calls the stored handlers in place: while any raise runs, the list
// does not move. A removal only marks its entry (the handler may be the one
// running) and an addition waits beside the list; both are settled when the
// outermost raise ends.
//
// Listeners hold the EventSubscription that Subscribe returns; Add and Remove
// are for the event's owner. An event that goes releases its subscriptions.
// A handler may destroy the event (with its owner): the raise ends there, and
// the handler, gone with it, touches nothing of its own after that.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy starts with no handler: the handlers are the original's
    // listeners', and only its subscriptions remove them.
    Event(const Event&) {}
    Event& operator=(const Event& other)
    {
        if (this != &other)
            Clear();
        return *this;
    }
    // The handlers and their subscriptions follow the event. Not while it is
    // being raised.
    Event(Event&& other) noexcept { TakeFrom(other); }
    Event& operator=(Event&& other) noexcept
    {
        if (this != &other) {
            ReleaseOwners();
            TakeFrom(other);
        }
        return *this;
    }
    ~Event()
    {
        RaiseScope::MarkAllGone(_raising);
        ReleaseOwners();
    }

    [[nodiscard]] EventSubscription Subscribe(Handler handler)
    {
        const EventHandle handle = Add(std::move(handler));
        return EventSubscription(this, handle, OPS);
    }

    EventHandle Add(Handler handler)
    {
        EventHandle handle = ++_lastHandle;
        if (_raiseDepth > 0)
            _added.push_back(Entry{handle, std::move(handler)});
        else if (_inlineCount < INLINE_COUNT)
            _inline[_inlineCount++] = Entry{handle, std::move(handler)};
        else
            _more.push_back(Entry{handle, std::move(handler)});
        return handle;
    }

    // Removes one registration; unknown handles are ignored.
    void Remove(EventHandle handle)
    {
        if (handle == REMOVED)
            return;
        Entry* entry = Find(handle);
        if (!entry)
            return;
        if (entry->owner)
            std::exchange(entry->owner, nullptr)->Release();
        entry->handle = REMOVED;
        _hasRemoved = true;
        if (_raiseDepth == 0)
            Compact();
    }

    void Clear()
    {
        ReleaseOwners();
        for (std::size_t i = 0; i < Size(); ++i)
            At(i).handle = REMOVED;
        for (Entry& entry : _added)
            entry.handle = REMOVED;
        _hasRemoved = true;
        if (_raiseDepth == 0)
            Compact();
    }

    void Raise(Args... args)
    {
        // Handlers fill the inline entries first: none there, none at all.
        if (_inlineCount == 0 && _added.empty())
            return;
        // The usual raise: one handler and not inside another raise, so no
        // entry is marked removed and none waits.
        if (_inlineCount == 1 && _raiseDepth == 0) {
            DepthGuard guard(this);
            _inline[0].handler(args...);
            return;
        }
        RaiseEvery(args...);
    }

    bool Empty() const { return Count() == 0; }

    std::size_t Count() const
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < Size(); ++i)
            if (At(i).handle != REMOVED)
                ++n;
        for (const Entry& entry : _added)
            if (entry.handle != REMOVED)
                ++n;
        return n;
    }

private:
    // Out of line: kept apart, the usual raise above needs few registers and
    // stays small where it is inlined.
    [[gnu::noinline]] void RaiseEvery(Args&... args)
    {
        // Fixed for the whole raise: additions wait in _added, removals only mark.
        const std::size_t inlineCount = _inlineCount;
        const std::size_t moreCount = _more.size();
        const std::size_t addedCount = _added.size();
        DepthGuard guard(this);
        for (std::size_t i = 0; i < inlineCount; ++i)
            if (_inline[i].handle != REMOVED) {
                _inline[i].handler(args...);
                if (guard.scope.Gone())
                    return;
            }
        for (std::size_t i = 0; i < moreCount; ++i)
            if (_more[i].handle != REMOVED) {
                _more[i].handler(args...);
                if (guard.scope.Gone())
                    return;
            }
        // Only a raise nested in a handler that added handlers has these.
        if (addedCount != 0)
            RaiseAdded(addedCount, guard.scope, args...);
    }

    // Runs a raise, settling the list after the outermost unless a handler
    // destroyed the event.
    struct DepthGuard {
        Event* self;
        RaiseScope scope;
        explicit DepthGuard(Event* event) : self(event), scope(event->_raising) { ++self->_raiseDepth; }
        ~DepthGuard()
        {
            if (!scope.Gone() && --self->_raiseDepth == 0 && (self->_hasRemoved || !self->_added.empty()))
                self->Compact();
        }
    };

    struct Entry {
        EventHandle handle = REMOVED;
        Handler handler;
        // The subscription that holds the entry, if any.
        EventSubscription* owner = nullptr;
    };

    static void RemoveEntry(void* self, EventHandle handle) noexcept { static_cast<Event*>(self)->Remove(handle); }
    static void RebindEntry(void* self, EventHandle handle, EventSubscription* owner) noexcept
    {
        if (Entry* entry = static_cast<Event*>(self)->Find(handle))
            entry->owner = owner;
    }
    static constexpr SubscriptionSourceOps OPS{&RemoveEntry, &RebindEntry};

    void TakeFrom(Event& other) noexcept
    {
        _inline = std::move(other._inline);
        _inlineCount = std::exchange(other._inlineCount, 0);
        _more = std::move(other._more);
        other._more.clear();
        _added = std::move(other._added);
        other._added.clear();
        _lastHandle = other._lastHandle;
        _raiseDepth = 0;
        _raising = nullptr;
        _hasRemoved = std::exchange(other._hasRemoved, false);
        for (std::size_t i = 0; i < Size(); ++i)
            if (At(i).owner)
                At(i).owner->Rebase(this);
        for (Entry& entry : _added)
            if (entry.owner)
                entry.owner->Rebase(this);
        for (Entry& entry : other._inline) {
            entry.handle = REMOVED;
            entry.owner = nullptr;
        }
    }

    void ReleaseOwners() noexcept
    {
        for (std::size_t i = 0; i < Size(); ++i)
            if (At(i).owner)
                std::exchange(At(i).owner, nullptr)->Release();
        for (Entry& entry : _added)
            if (entry.owner)
                std::exchange(entry.owner, nullptr)->Release();
    }

    // The handle of a removed entry: Add never issues it.
    static constexpr EventHandle REMOVED = 0;
    // Most events have a handler or two: those live in the event itself, so a
    // round's mechs, made every load, do not allocate for their listeners.
    static constexpr std::size_t INLINE_COUNT = 2;

    std::size_t Size() const { return _inlineCount + _more.size(); }
    Entry& At(std::size_t index) { return index < INLINE_COUNT ? _inline[index] : _more[index - INLINE_COUNT]; }
    const Entry& At(std::size_t index) const
    {
        return index < INLINE_COUNT ? _inline[index] : _more[index - INLINE_COUNT];
    }

    Entry* Find(EventHandle handle)
    {
        for (std::size_t i = 0; i < Size(); ++i)
            if (At(i).handle == handle)
                return &At(i);
        for (Entry& entry : _added)
            if (entry.handle == handle)
                return &entry;
        return nullptr;
    }

    void RaiseAdded(std::size_t addedCount, const RaiseScope& scope, Args&... args)
    {
        for (std::size_t i = 0; i < addedCount; ++i) {
            if (_added[i].handle == REMOVED)
                continue;
            // Copy: a further addition may move the waiting list.
            Handler handler = _added[i].handler;
            handler(args...);
            if (scope.Gone())
                return;
        }
    }

    void Append(Entry&& entry)
    {
        if (_inlineCount < INLINE_COUNT)
            _inline[_inlineCount++] = std::move(entry);
        else
            _more.push_back(std::move(entry));
    }

    // Drops the removed entries and appends the waiting ones, keeping the
    // order of the others. Out of line: rarely needed at the end of a raise.
    [[gnu::noinline]] void Compact()
    {
        if (_hasRemoved) {
            const std::size_t size = Size();
            std::size_t kept = 0;
            for (std::size_t i = 0; i < size; ++i) {
                Entry& entry = At(i);
                if (entry.handle == REMOVED) {
                    entry.handler = nullptr;
                    entry.owner = nullptr;
                    continue;
                }
                if (kept != i) {
                    At(kept) = std::move(entry);
                    entry.handle = REMOVED;
                    entry.handler = nullptr;
                    entry.owner = nullptr;
                }
                ++kept;
            }
            if (kept <= INLINE_COUNT) {
                _more.clear();
                _inlineCount = kept;
            } else {
                _more.resize(kept - INLINE_COUNT);
            }
            _hasRemoved = false;
        }
        if (_added.empty())
            return;
        for (Entry& entry : _added)
            if (entry.handle != REMOVED)
                Append(std::move(entry));
        // Keeps its storage for the next raise that adds.
        _added.clear();
    }

    std::array<Entry, INLINE_COUNT> _inline{};
    std::size_t _inlineCount = 0;
    // The entries after the inline ones, in order.
    std::vector<Entry> _more;
    // Entries added while a raise runs, in order, all after the others.
    std::vector<Entry> _added;
    EventHandle _lastHandle = 0;
    int _raiseDepth = 0;
    RaiseScope* _raising = nullptr;
    bool _hasRemoved = false;
};

} // namespace Engine
