#pragma once

// For .cpp files only: the full JSON library and the library's mapping of
// records from their descriptions (Json/RecordFields.h).

#include "Json/CheckedValue.h"
#include "Json/Json.h"
#include "Json/RecordFields.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Json {

template <typename T>
void ReadCheckedValue(const nlohmann::json& json, T& member, const FieldPath& path);

// Lists read item by item (a list of booleans keeps the library's reading).
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::bool_constant<!std::is_same_v<T, bool>> {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// One member read from its value: whole numbers and floats held to the
// member's type (out-of-range or fractional values fail instead of being cast),
// lists item by item, none for null in an optional; any other type through its
// own mapping.
template <typename T>
void ReadCheckedValue(const nlohmann::json& json, T& member, const FieldPath& path)
{
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        // A boolean has always read as 0 or 1 here; documents may rely on it.
        if (json.is_boolean())
            member = json.get<bool>() ? T(1) : T(0);
        else if constexpr (std::is_integral_v<T>)
            ReadWholeNumber(json, member, path);
        else
            ReadFloatNumber(json, member, path);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> value{};
        ReadWholeNumber(json, value, path);
        member = static_cast<T>(value);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            json.get_to(member); // the library's own error for the wrong kind
            return;
        }
        T items(json.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            ReadCheckedValue(json[i], items[i], FieldPath{path.record, path.key + "[" + std::to_string(i) + "]"});
        member = std::move(items);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            member.reset();
            return;
        }
        ReadCheckedValue(json, member.emplace(), path);
    } else {
        json.get_to(member);
    }
}

// A member written under its key; an optional member that is none as null.
template <typename T>
void WriteField(nlohmann::json& json, const char* key, const T& member)
{
    json[key] = member;
}

template <typename T>
void WriteField(nlohmann::json& json, const char* key, const std::optional<T>& member)
{
    json[key] = member ? nlohmann::json(*member) : nlohmann::json();
}

// The visitors behind QM_JSON_MAPPING. The reader leaves a field whose key is
// absent as it is and ignores unknown keys; null makes an optional member none.
struct JsonFieldWriter {
    nlohmann::json& json;

    template <typename T>
    void operator()(const char* key, const T& member) const
    {
        WriteField(json, key, member);
    }
};

struct JsonFieldReader {
    const nlohmann::json& json;
    const char* record;

    template <typename T>
    void operator()(const char* key, T& member) const
    {
        if (auto found = json.find(key); found != json.end())
            ReadCheckedValue(*found, member, FieldPath{record, key});
    }
};

// "expected an object for <record>, got <kind>" unless the value is an object.
void RequireObject(const nlohmann::json& json, const char* record);

} // namespace Engine::Json

// Defines the functions QM_JSON_RECORD declared from the record's description
// (QM_RECORD_DESCRIPTION), in the record's namespace: each field is written
// under its key; reading starts from a default-constructed record, so a field
// whose key is absent has the value such a record has, and ignores unknown keys.
#define QM_JSON_MAPPING(Type)                                                                                          \
    void to_json(nlohmann::json& json, const Type& record)                                                             \
    {                                                                                                                  \
        json = nlohmann::json::object();                                                                               \
        VisitFields(::Engine::Json::JsonFieldWriter{json}, record);                                                    \
    }                                                                                                                  \
    void from_json(const nlohmann::json& json, Type& record)                                                           \
    {                                                                                                                  \
        static constexpr auto name = ::Engine::Json::RecordName(#Type);                                                \
        ::Engine::Json::RequireObject(json, name.data());                                                              \
        record = Type{};                                                                                               \
        VisitFields(::Engine::Json::JsonFieldReader{json, name.data()}, record);                                       \
    }

// The description and the mapping in one, for a record declared with QM_JSON_RECORD.
#define QM_JSON_RECORD_FIELDS(Type, ...) QM_RECORD_DESCRIPTION(Type, __VA_ARGS__) QM_JSON_MAPPING(Type)
