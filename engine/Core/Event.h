#pragma once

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
        _entries.push_back(Entry{handle, std::move(handler)});
        return handle;
    }

    // Removes one registration; unknown handles are ignored.
    void Remove(EventHandle handle)
    {
        for (auto& entry : _entries) {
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
        for (auto& entry : _entries)
            entry.handler = nullptr;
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
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!_entries[i].handler)
                continue;
            // Copy: the handler may remove itself, which clears the stored function.
            Handler h = _entries[i].handler;
            h(args...);
        }
    }

    bool Empty() const
    {
        for (const auto& entry : _entries)
            if (entry.handler)
                return false;
        return true;
    }

    std::size_t Count() const
    {
        std::size_t n = 0;
        for (const auto& entry : _entries)
            if (entry.handler)
                ++n;
        return n;
    }

private:
    struct Entry {
        EventHandle handle;
        Handler handler;
    };

    void Compact()
    {
        if (!_hasRemoved)
            return;
        std::erase_if(_entries, [](const Entry& e) { return !e.handler; });
        _hasRemoved = false;
    }

    std::vector<Entry> _entries;
    EventHandle _lastHandle = 0;
    int _raiseDepth = 0;
    bool _hasRemoved = false;
};

} // namespace Engine
