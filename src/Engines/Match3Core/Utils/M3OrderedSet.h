#pragma once

#include "Engines/Match3Core/Utils/M3SlotTable.h"

#include <functional>
#include <initializer_list>
#include <utility>

namespace Norvellan::Match3Core {

// A set whose enumeration order the round may observe: it depends only on
// the history of additions and removals (see Detail::M3SlotTable for the
// slot-reuse rule), never on hashes, so it is the same on every run and build.
template <class T, class THash = std::hash<T>, class TEqual = std::equal_to<T>>
class M3OrderedSet {
    struct KeyOf {
        const T& operator()(const T& value) const { return value; }
    };
    using Table = Detail::M3SlotTable<T, T, KeyOf, THash, TEqual>;

public:
    using value_type = T;
    using const_iterator = typename Table::const_iterator;
    using iterator = const_iterator;

    M3OrderedSet() = default;
    M3OrderedSet(std::initializer_list<T> values)
    {
        for (const T& value : values)
            Add(value);
    }

    int Count() const { return _table.Count(); }
    bool IsEmpty() const { return _table.Count() == 0; }
    std::size_t size() const { return static_cast<std::size_t>(_table.Count()); }
    bool empty() const { return IsEmpty(); }

    // False when the value is already present (its slot is kept).
    bool Add(const T& value)
    {
        if (_table.Find(value) >= 0)
            return false;
        _table.Insert(value, value);
        return true;
    }
    bool Add(T&& value)
    {
        if (_table.Find(value) >= 0)
            return false;
        const T& key = value;
        _table.Insert(key, std::move(value));
        return true;
    }
    bool Remove(const T& value) { return _table.Remove(value); }
    bool Contains(const T& value) const { return _table.Find(value) >= 0; }
    void Clear() { _table.Clear(); }
    void Reserve(int count) { _table.Reserve(count); }
    void Swap(M3OrderedSet& other) noexcept { _table.Swap(other._table); }

    const_iterator begin() const { return _table.begin(); }
    const_iterator end() const { return _table.end(); }
    // The values in reverse order until visit says true: the value it
    // stopped at, or null.
    template <class TVisit>
    const T* FindFromLast(TVisit&& visit) const
    {
        return _table.FindFromLast(std::forward<TVisit>(visit));
    }

private:
    Table _table;
};

} // namespace Norvellan::Match3Core
