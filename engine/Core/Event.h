#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Handle returned by Event::Add; pass it to Remove. Zero is never issued.
using EventHandle = std::size_t;

// A list of handlers raised in the order they were added. A handler may add or
// remove handlers (itself included) while the event is being raised: removed
// handlers that have not run yet are skipped, added ones first run on the next Raise.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventHandle Add(Handler handler)
    {
        EventHandle handle = ++_lastHandle;
        if (_inlineCount < INLINE_COUNT)
            _inline[_inlineCount++] = Entry{handle, std::move(handler)};
        else
            _more.push_back(Entry{handle, std::move(handler)});
        return handle;
    }

    // Removes one registration; unknown handles are ignored.
    void Remove(EventHandle handle)
    {
        for (std::size_t i = 0; i < Size(); ++i) {
            Entry& entry = At(i);
            if (entry.handle == handle && entry.handler) {
                entry.handler = nullptr;
                _hasRemoved = true;
                break;
            }
        }
        if (_raiseDepth == 0)
            Compact();
    }

    void Clear()
    {
        for (std::size_t i = 0; i < Size(); ++i)
            At(i).handler = nullptr;
        _hasRemoved = true;
        if (_raiseDepth == 0)
            Compact();
    }

    void Raise(Args... args)
    {
        ++_raiseDepth;
        struct DepthGuard {
            Event* self;
            ~DepthGuard()
            {
                if (--self->_raiseDepth == 0)
                    self->Compact();
            }
        } guard{this};
        const std::size_t count = Size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!At(i).handler)
                continue;
            // Copy: the handler may remove itself, which clears the stored function.
            Handler h = At(i).handler;
            h(args...);
        }
    }

    bool Empty() const
    {
        for (std::size_t i = 0; i < Size(); ++i)
            if (At(i).handler)
                return false;
        return true;
    }

    std::size_t Count() const
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < Size(); ++i)
            if (At(i).handler)
                ++n;
        return n;
    }

private:
    struct Entry {
        EventHandle handle = 0;
        Handler handler;
    };

    // Most events have a handler or two: those live in the event itself, so a
    // round's mechs, made every load, do not allocate for their listeners.
    static constexpr std::size_t INLINE_COUNT = 2;

    std::size_t Size() const { return _inlineCount + _more.size(); }
    Entry& At(std::size_t index) { return index < INLINE_COUNT ? _inline[index] : _more[index - INLINE_COUNT]; }
    const Entry& At(std::size_t index) const
    {
        return index < INLINE_COUNT ? _inline[index] : _more[index - INLINE_COUNT];
    }

    // Drops the removed entries, keeping the order of the others.
    void Compact()
    {
        if (!_hasRemoved)
            return;
        const std::size_t size = Size();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < size; ++i) {
            Entry& entry = At(i);
            if (!entry.handler)
                continue;
            if (kept != i) {
                At(kept) = std::move(entry);
                entry.handler = nullptr;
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

    std::array<Entry, INLINE_COUNT> _inline{};
    std::size_t _inlineCount = 0;
    // The entries after the inline ones, in order.
    std::vector<Entry> _more;
    EventHandle _lastHandle = 0;
    int _raiseDepth = 0;
    bool _hasRemoved = false;
};

} // namespace Engine
