#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

namespace Norvellan::Core {

// A map from keys to lists of values in ascending key order. Iterating yields
// the values key by key, each key's values in order of addition. Iteration is
// lazy: changing the container, or a list obtained through TryGetValues, while
// an iteration is in progress makes its next step throw std::logic_error.
template <typename TKey, typename TValue>
class SortedMultiValueList {
public:
    using ValueList = std::vector<TValue>;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TValue;
        using difference_type = std::ptrdiff_t;
        using pointer = const TValue*;
        using reference = const TValue&;

        Iterator() = default;

        reference operator*() const { return _key->second[_index]; }
        pointer operator->() const { return &_key->second[_index]; }

        Iterator& operator++()
        {
            if (_owner->_version != _version || _key->second.size() != _keySize)
                throw std::logic_error("Collection was modified during enumeration");
            if (++_index >= _keySize) {
                ++_key;
                _index = 0;
                Settle();
            }
            return *this;
        }
        void operator++(int) { ++*this; }

        friend bool operator==(const Iterator& a, const Iterator& b) { return a._key == b._key && a._index == b._index; }

    private:
        friend class SortedMultiValueList;
        using MapIterator = typename std::map<TKey, ValueList>::const_iterator;

        Iterator(const SortedMultiValueList* owner, MapIterator key)
            : _owner(owner), _key(key), _version(owner->_version)
        {
            Settle();
        }

        // A key's live list may have been emptied through TryGetValues: it has
        // nothing to yield, so the walk goes on to the next key.
        void Settle()
        {
            while (_key != _owner->_data.end() && _key->second.empty())
                ++_key;
            _keySize = _key == _owner->_data.end() ? 0 : _key->second.size();
        }

        const SortedMultiValueList* _owner = nullptr;
        MapIterator _key{};
        std::size_t _index = 0;
        std::size_t _keySize = 0;
        unsigned _version = 0;
    };

    // The number of distinct keys.
    int Count() const { return static_cast<int>(_data.size()); }

    void Add(const TKey& key, TValue value)
    {
        _data[key].push_back(std::move(value));
        ++_version;
    }

    // Removes the key with all its values; an absent key is ignored.
    void Remove(const TKey& key)
    {
        if (_data.erase(key) > 0)
            ++_version;
    }

    // Removes the id-th key in key order; std::out_of_range outside 0..Count-1.
    void RemoveAt(int id)
    {
        if (id < 0 || id >= Count())
            throw std::out_of_range("Index was out of range");
        _data.erase(std::next(_data.begin(), id));
        ++_version;
    }

    void Clear()
    {
        _data.clear();
        ++_version;
    }

    bool ContainsKey(const TKey& key) const { return _data.find(key) != _data.end(); }

    // Gives the key's own live list. An absent key throws std::out_of_range
    // rather than returning false.
    bool TryGetValues(const TKey& key, ValueList*& values)
    {
        values = &At(*this, key);
        return true;
    }

    // std::out_of_range for an absent key.
    int ValuesCount(const TKey& key) const { return static_cast<int>(At(*this, key).size()); }

    Iterator begin() const { return Iterator(this, _data.begin()); }
    Iterator end() const { return Iterator(this, _data.end()); }

private:
    template <typename Self>
    static auto& At(Self& self, const TKey& key)
    {
        auto it = self._data.find(key);
        if (it == self._data.end())
            throw std::out_of_range("The given key was not present in the list");
        return it->second;
    }

    std::map<TKey, ValueList> _data;
    unsigned _version = 0;
};

} // namespace Norvellan::Core
