/*
 * Holds a key and a value as two public fields. A default-made pair has both value-initialised, so
 * numbers start at zero, and the other constructor moves its arguments in.
 */
#pragma once

#include <utility>

namespace Norvellan::Helpers {

// One stored pair of a SerializeDictionary.
template <typename TKey, typename TValue>
class SerializeKeyAndValue {
public:
    using KeyType = TKey;
    using ValueType = TValue;

    SerializeKeyAndValue() = default;
    SerializeKeyAndValue(TKey key_, TValue value_)
        : key(std::move(key_))
        , value(std::move(value_))
    {
    }

    TKey key{};
    TValue value{};
};

} // namespace Norvellan::Helpers
