#pragma once

#include "Helpers/SerializeKeyAndValue.h"

#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Norvellan::Helpers {

// A dictionary kept as a list of pairs, the form a serialiser can store, plus a
// lookup built from the list on first use and kept in step with it afterwards.
// The list holds each key once, in order of first insertion; Keys and Values
// follow that order.
template <typename TKey, typename TValue, typename TPair = SerializeKeyAndValue<TKey, TValue>>
class SerializeDictionary {
public:
    using Dictionary = std::unordered_map<TKey, TValue>;

    SerializeDictionary() = default;
    // As restored by a serialiser: the pairs, without the lookup.
    explicit SerializeDictionary(std::vector<TPair> list)
        : _list(std::move(list))
    {
    }

    // Builds the lookup first when it is absent; a list holding one key twice throws std::invalid_argument.
    Dictionary& GetDict()
    {
        if (!_dict)
            _dict = ConvertListToDictionary(_list);
        return *_dict;
    }

    // An existing key's pair takes the new value in place (the given pair is
    // not stored); a new key's pair is appended.
    void Set(const TPair& pair)
    {
        Dictionary& dict = GetDict();
        if (TPair* existing = Find(pair.key)) {
            existing->value = pair.value;
            dict[pair.key] = pair.value;
            return;
        }
        _list.push_back(pair);
        dict.emplace(pair.key, pair.value);
    }

    // The key's value, or the default of TValue.
    TValue GetValue(const TKey& key)
    {
        Dictionary& dict = GetDict();
        auto it = dict.find(key);
        return it == dict.end() ? TValue{} : it->second;
    }

    void Remove(const TKey& key)
    {
        if (_list.empty())
            return;
        Dictionary& dict = GetDict();
        for (auto it = _list.begin(); it != _list.end(); ++it) {
            if (it->key == key) {
                _list.erase(it);
                dict.erase(key);
                return;
            }
        }
    }

    // The first pair with the key, or null: despite the name it returns the pair.
    const TPair* ContainsKey(const TKey& key) const
    {
        for (const TPair& pair : _list)
            if (pair.key == key)
                return &pair;
        return nullptr;
    }

    static Dictionary ConvertListToDictionary(const std::vector<TPair>& list)
    {
        Dictionary dict;
        for (const TPair& pair : list)
            if (!dict.emplace(pair.key, pair.value).second)
                throw std::invalid_argument("An item with the same key has already been added.");
        return dict;
    }

    std::vector<TKey> Keys()
    {
        GetDict();
        std::vector<TKey> keys;
        keys.reserve(_list.size());
        for (const TPair& pair : _list)
            keys.push_back(pair.key);
        return keys;
    }

    std::vector<TValue> Values()
    {
        GetDict();
        std::vector<TValue> values;
        values.reserve(_list.size());
        for (const TPair& pair : _list)
            values.push_back(pair.value);
        return values;
    }

    // The persistent content.
    const std::vector<TPair>& List() const { return _list; }

private:
    TPair* Find(const TKey& key)
    {
        for (TPair& pair : _list)
            if (pair.key == key)
                return &pair;
        return nullptr;
    }

    std::vector<TPair> _list;
    std::optional<Dictionary> _dict;
};

} // namespace Norvellan::Helpers
