#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Norvellan::Match3Core::Detail {

// The storage of the engine's ordered set and map. Entries live in slots and
// are enumerated in slot order, so the order depends only on the history of
// additions and removals, never on hash values:
// - an entry added after removals takes the slot freed most recently;
// - otherwise it takes a new slot after all used ones;
// - when the table becomes empty, slots start again from the first.
// Lookup goes through hash chains over the slots. Iterators are indexes into
// the table, so adding or removing while enumerating is safe (removed entries
// are skipped; an entry added behind the iterator is met, one added into a
// freed slot before it is not).
template <class TKey, class TEntry, class TKeyOf, class THash, class TEqual>
class M3SlotTable {
    struct Slot {
        std::optional<TEntry> entry;
        std::size_t hash = 0;
        int next = -1; // next slot of the hash chain when used, of the free list when free
    };

public:
    template <bool IsConst>
    class Iterator {
        using Table = std::conditional_t<IsConst, const M3SlotTable, M3SlotTable>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TEntry;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<IsConst, const TEntry&, TEntry&>;
        using pointer = std::conditional_t<IsConst, const TEntry*, TEntry*>;

        Iterator() = default;
        Iterator(Table* table, std::size_t index) : _table(table), _index(index) { SkipFree(); }
        operator Iterator<true>() const { return Iterator<true>(_table, _index); }

        reference operator*() const { return *_table->_slots[_index].entry; }
        pointer operator->() const { return &*_table->_slots[_index].entry; }
        Iterator& operator++()
        {
            ++_index;
            SkipFree();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator previous = *this;
            ++*this;
            return previous;
        }
        // Any two iterators past the last used slot are equal, even when the
        // table shrank after one of them was made. Forced inline: every loop
        // over a set asks it once an entry, and out of line the call cost
        // more than the test.
        [[gnu::always_inline]] friend bool operator==(const Iterator& a, const Iterator& b)
        {
            const bool aEnd = a.AtEnd();
            const bool bEnd = b.AtEnd();
            return aEnd == bEnd && (aEnd || a._index == b._index);
        }

    private:
        bool AtEnd() const { return !_table || _index >= _table->_slots.size(); }
        void SkipFree()
        {
            while (!AtEnd() && !_table->_slots[_index].entry)
                ++_index;
        }

        Table* _table = nullptr;
        std::size_t _index = 0;
    };

    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    M3SlotTable() = default;
    M3SlotTable(const M3SlotTable&) = default;
    M3SlotTable(M3SlotTable&& other) noexcept { Swap(other); }
    M3SlotTable& operator=(const M3SlotTable& other)
    {
        if (this != &other) {
            M3SlotTable copy(other);
            Swap(copy);
        }
        return *this;
    }
    M3SlotTable& operator=(M3SlotTable&& other) noexcept
    {
        M3SlotTable moved(std::move(other));
        Swap(moved);
        return *this;
    }

    int Count() const { return _count; }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, _slots.size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, _slots.size()); }
    // The entries from the last to the first, until visit says true; the
    // entry it stopped at, or null.
    template <class TVisit>
    const TEntry* FindFromLast(TVisit&& visit) const
    {
        for (std::size_t index = _slots.size(); index-- > 0;)
            if (const std::optional<TEntry>& entry = _slots[index].entry; entry && visit(*entry))
                return &*entry;
        return nullptr;
    }

    void Reserve(int count)
    {
        if (count <= 0)
            return;
        _slots.reserve(static_cast<std::size_t>(count));
        if (_buckets.size() < static_cast<std::size_t>(count))
            Rehash(static_cast<std::size_t>(count));
    }

    void Clear()
    {
        _slots.clear();
        _freeList = -1;
        _count = 0;
        for (int& bucket : _buckets)
            bucket = -1;
    }

    // The slot holding key, or -1.
    int Find(const TKey& key) const
    {
        if (_count == 0)
            return -1;
        const std::size_t hash = _hash(key);
        for (int i = _buckets[BucketOf(hash)]; i >= 0; i = _slots[static_cast<std::size_t>(i)].next) {
            const Slot& slot = _slots[static_cast<std::size_t>(i)];
            if (slot.hash == hash && _equal(TKeyOf()(*slot.entry), key))
                return i;
        }
        return -1;
    }

    TEntry& EntryAt(int slotIndex) { return *_slots[static_cast<std::size_t>(slotIndex)].entry; }
    const TEntry& EntryAt(int slotIndex) const { return *_slots[static_cast<std::size_t>(slotIndex)].entry; }

    // Adds an entry whose key is not present yet; answers its slot.
    template <class... TArgs>
    int Insert(const TKey& key, TArgs&&... args)
    {
        if (static_cast<std::size_t>(_count) + 1 > _buckets.size())
            Rehash(_buckets.empty() ? MIN_BUCKET_COUNT : _buckets.size() * 2);
        const std::size_t hash = _hash(key);
        int index;
        if (_freeList >= 0) {
            index = _freeList;
            _freeList = _slots[static_cast<std::size_t>(index)].next;
        } else {
            index = static_cast<int>(_slots.size());
            _slots.emplace_back();
        }
        Slot& slot = _slots[static_cast<std::size_t>(index)];
        slot.entry.emplace(std::forward<TArgs>(args)...);
        slot.hash = hash;
        int& bucket = _buckets[BucketOf(hash)];
        slot.next = bucket;
        bucket = index;
        ++_count;
        return index;
    }

    bool Remove(const TKey& key)
    {
        if (_count == 0)
            return false;
        const std::size_t hash = _hash(key);
        int* link = &_buckets[BucketOf(hash)];
        while (*link >= 0) {
            const int index = *link;
            Slot& slot = _slots[static_cast<std::size_t>(index)];
            if (slot.hash == hash && _equal(TKeyOf()(*slot.entry), key)) {
                *link = slot.next;
                slot.entry.reset();
                slot.next = _freeList;
                _freeList = index;
                if (--_count == 0)
                    Clear();
                return true;
            }
            link = &slot.next;
        }
        return false;
    }

    void Swap(M3SlotTable& other) noexcept
    {
        _slots.swap(other._slots);
        _buckets.swap(other._buckets);
        std::swap(_bucketBits, other._bucketBits);
        std::swap(_freeList, other._freeList);
        std::swap(_count, other._count);
    }

private:
    static constexpr std::size_t MIN_BUCKET_COUNT = 8;

    std::size_t BucketOf(std::size_t hash) const
    {
        // Fibonacci hashing spreads the grid hashes, which keep most of
        // their information in the low bits of the column shift.
        const std::uint64_t mixed = static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> (64 - _bucketBits));
    }

    void Rehash(std::size_t minBucketCount)
    {
        std::size_t bucketCount = MIN_BUCKET_COUNT;
        int bits = 3;
        while (bucketCount < minBucketCount) {
            bucketCount *= 2;
            ++bits;
        }
        _buckets.assign(bucketCount, -1);
        _bucketBits = bits;
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            Slot& slot = _slots[i];
            if (!slot.entry)
                continue;
            int& bucket = _buckets[BucketOf(slot.hash)];
            slot.next = bucket;
            bucket = static_cast<int>(i);
        }
    }

    std::vector<Slot> _slots;
    std::vector<int> _buckets;
    int _bucketBits = 3;
    int _freeList = -1;
    int _count = 0;
    [[no_unique_address]] THash _hash{};
    [[no_unique_address]] TEqual _equal{};
};

} // namespace Norvellan::Match3Core::Detail
