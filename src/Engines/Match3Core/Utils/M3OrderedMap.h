#pragma once

#include "Engines/Match3Core/Utils/M3SlotTable.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace Norvellan::Match3Core {

// A map whose enumeration order the round may observe: it depends only on
// the history of additions and removals (see Detail::M3SlotTable for the
// slot-reuse rule), never on hashes. Overwriting a value keeps its slot.
template <class TKey, class TValue, class THash = std::hash<TKey>, class TEqual = std::equal_to<TKey>>
class M3OrderedMap {
public:
    using value_type = std::pair<const TKey, TValue>;

private:
    struct KeyOf {
        const TKey& operator()(const value_type& entry) const { return entry.first; }
    };
    using Table = Detail::M3SlotTable<TKey, value_type, KeyOf, THash, TEqual>;

public:
    using iterator = typename Table::iterator;
    using const_iterator = typename Table::const_iterator;

    M3OrderedMap() = default;

    int Count() const { return _table.Count(); }
    bool IsEmpty() const { return _table.Count() == 0; }
    std::size_t size() const { return static_cast<std::size_t>(_table.Count()); }
    bool empty() const { return IsEmpty(); }

    // Fails (invalid_argument) when the key is present.
    void Add(const TKey& key, TValue value)
    {
        if (!TryAdd(key, std::move(value)))
            throw std::invalid_argument("An item with the same key has already been added.");
    }
    // False, and nothing changes, when the key is present.
    bool TryAdd(const TKey& key, TValue value)
    {
        if (_table.Find(key) >= 0)
            return false;
        _table.Insert(key, key, std::move(value));
        return true;
    }
    // Adds or overwrites; an overwritten entry keeps its place.
    void Set(const TKey& key, TValue value)
    {
        const int slot = _table.Find(key);
        if (slot >= 0)
            _table.EntryAt(slot).second = std::move(value);
        else
            _table.Insert(key, key, std::move(value));
    }
    // The value of key, added as a default value when missing.
    TValue& operator[](const TKey& key)
    {
        int slot = _table.Find(key);
        if (slot < 0)
            slot = _table.Insert(key, key, TValue{});
        return _table.EntryAt(slot).second;
    }
    bool Remove(const TKey& key) { return _table.Remove(key); }
    bool ContainsKey(const TKey& key) const { return _table.Find(key) >= 0; }
    // The value of key, or null.
    TValue* Find(const TKey& key)
    {
        const int slot = _table.Find(key);
        return slot >= 0 ? &_table.EntryAt(slot).second : nullptr;
    }
    const TValue* Find(const TKey& key) const
    {
        const int slot = _table.Find(key);
        return slot >= 0 ? &_table.EntryAt(slot).second : nullptr;
    }
    bool TryGetValue(const TKey& key, TValue& value) const
    {
        const TValue* found = Find(key);
        if (!found)
            return false;
        value = *found;
        return true;
    }
    void Clear() { _table.Clear(); }
    void Reserve(int count) { _table.Reserve(count); }
    void Swap(M3OrderedMap& other) noexcept { _table.Swap(other._table); }

    iterator begin() { return _table.begin(); }
    iterator end() { return _table.end(); }
    const_iterator begin() const { return _table.begin(); }
    const_iterator end() const { return _table.end(); }

private:
    Table _table;
};

} // namespace Norvellan::Match3Core
