#pragma once

// For .cpp files only: the mapping of records whose documents keep their keys
// in declaration order and whose reading checks every value (saves, reports).
// A record declares it with QM_ORDERED_RECORD(Type) (Json/Json.h) beside its
// definition and defines it from its description (Json/RecordFields.h) with
// QM_ORDERED_RECORD_FIELDS(Type, fields...) in its .cpp.
//
// Writing puts every field under its own name, in the order listed. Reading
// keeps a field whose key is absent as it is, ignores unknown keys, and fails
// with a JsonException naming the record and the key (never the value) when a
// value has the wrong kind or does not fit its field.

#include "Json/CheckedValue.h"
#include "Json/Json.h"
#include "Json/RecordFields.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Json {

// "expected <wanted>, got <kind of value>".
[[noreturn]] void ThrowWrongKind(const FieldPath& path, const char* wanted, const Ordered& value);

// Parses a text held to CheckLimits, keeping the order of every object's keys,
// and hands the tree to map; failures become JsonException.
void ReadOrderedText(std::string_view text, const std::function<void(const Ordered&)>& map);
// Compact text of the tree; invalid UTF-8 in a text is replaced.
std::string WriteOrderedText(const Ordered& tree);

// The list kinds a record may hold: a deque where references to the items
// must outlive appends.
template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};
template <typename T>
struct IsList<std::deque<T>> : std::true_type {};
template <typename T>
concept List = IsList<T>::value;

// Declared first so that each overload sees the others.
template <List L>
void ReadValue(const Ordered& json, L& out, const FieldPath& path);
template <typename T>
void ReadValue(const Ordered& json, std::shared_ptr<std::vector<T>>& out, const FieldPath& path);
template <typename T>
void ReadValue(const Ordered& json, std::optional<T>& out, const FieldPath& path);
template <List L>
void WriteValue(Ordered& json, const L& items);
template <typename T>
void WriteValue(Ordered& json, const std::shared_ptr<std::vector<T>>& items);
template <typename T>
void WriteValue(Ordered& json, const std::optional<T>& value);

// A whole number of the field's type (see ReadWholeNumber).
template <std::integral T>
    requires(!std::same_as<T, bool>)
void ReadValue(const Ordered& json, T& out, const FieldPath& path)
{
    ReadWholeNumber(json, out, path);
}

void ReadValue(const Ordered& json, bool& out, const FieldPath& path);
void ReadValue(const Ordered& json, double& out, const FieldPath& path);
inline void ReadValue(const Ordered& json, float& out, const FieldPath& path) { ReadFloatNumber(json, out, path); }
void ReadValue(const Ordered& json, std::string& out, const FieldPath& path);

template <typename E>
    requires std::is_enum_v<E>
void ReadValue(const Ordered& json, E& out, const FieldPath& path)
{
    std::underlying_type_t<E> value{};
    ReadValue(json, value, path);
    out = static_cast<E>(value);
}

// A record with an ordered mapping, found by argument-dependent lookup.
template <typename T>
concept OrderedRecord = requires(const Ordered& in, Ordered& out, T& record, const T& constRecord) {
    ReadOrdered(in, record);
    WriteOrdered(out, constRecord);
};

template <OrderedRecord T>
void ReadValue(const Ordered& json, T& out, const FieldPath& path)
{
    if (!json.is_object())
        ThrowWrongKind(path, "an object", json);
    ReadOrdered(json, out);
}

template <List L>
void ReadValue(const Ordered& json, L& out, const FieldPath& path)
{
    if (!json.is_array())
        ThrowWrongKind(path, "an array", json);
    L items(json.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        ReadValue(json[i], items[i], FieldPath{path.record, path.key + "[" + std::to_string(i) + "]"});
    out = std::move(items);
}

// A list that may be shared between records; none is written as an empty list.
template <typename T>
void ReadValue(const Ordered& json, std::shared_ptr<std::vector<T>>& out, const FieldPath& path)
{
    auto items = std::make_shared<std::vector<T>>();
    ReadValue(json, *items, path);
    out = std::move(items);
}

// A member that may be none: null reads as none; none is written as the
// value type's defaults (a sub-record is always written as an object).
template <typename T>
void ReadValue(const Ordered& json, std::optional<T>& out, const FieldPath& path)
{
    if (json.is_null()) {
        out.reset();
        return;
    }
    T value{};
    ReadValue(json, value, path);
    out = std::move(value);
}

template <typename T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
void WriteValue(Ordered& json, T value)
{
    if constexpr (std::is_enum_v<T>)
        json = static_cast<std::underlying_type_t<T>>(value);
    else
        json = value;
}

inline void WriteValue(Ordered& json, const std::string& value) { json = value; }

template <OrderedRecord T>
void WriteValue(Ordered& json, const T& record)
{
    json = Ordered::object();
    WriteOrdered(json, record);
}

template <List L>
void WriteValue(Ordered& json, const L& items)
{
    json = Ordered::array();
    for (const auto& item : items)
        WriteValue(json.emplace_back(), item);
}

template <typename T>
void WriteValue(Ordered& json, const std::shared_ptr<std::vector<T>>& items)
{
    if (items)
        WriteValue(json, *items);
    else
        json = Ordered::array();
}

template <typename T>
void WriteValue(Ordered& json, const std::optional<T>& value)
{
    WriteValue(json, value ? *value : T{});
}

// The visitors behind QM_ORDERED_MAPPING.
struct FieldWriter {
    Ordered& json;

    template <typename T>
    void operator()(const char* key, const T& member) const
    {
        WriteValue(json[key], member);
    }
};

struct FieldReader {
    const Ordered& json;
    const char* record;

    template <typename T>
    void operator()(const char* key, T& member) const
    {
        if (auto found = json.find(key); found != json.end())
            ReadValue(*found, member, FieldPath{record, key});
    }
};

} // namespace Engine::Json

// Defines the mapping QM_ORDERED_RECORD declared from the record's description
// (QM_RECORD_DESCRIPTION), in the record's namespace. The json handed in is an
// object already.
#define QM_ORDERED_MAPPING(Type)                                                                                       \
    void WriteOrdered(::Engine::Json::Ordered& json, const Type& record)                                               \
    {                                                                                                                  \
        VisitFields(::Engine::Json::FieldWriter{json}, record);                                                        \
    }                                                                                                                  \
    void ReadOrdered(const ::Engine::Json::Ordered& json, Type& record)                                                \
    {                                                                                                                  \
        static constexpr auto name = ::Engine::Json::RecordName(#Type);                                                \
        VisitFields(::Engine::Json::FieldReader{json, name.data()}, record);                                           \
    }

// The description and the mapping in one, for a record declared with QM_ORDERED_RECORD.
#define QM_ORDERED_RECORD_FIELDS(Type, ...) QM_RECORD_DESCRIPTION(Type, __VA_ARGS__) QM_ORDERED_MAPPING(Type)
