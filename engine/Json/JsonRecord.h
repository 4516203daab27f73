#pragma once

// For .cpp files only: the full JSON library and the field-list mapping.

#include "Json/CheckedValue.h"
#include "Json/Json.h"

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

// One member of a hand-written mapping: an absent key keeps the member as it
// is; an optional member is empty for an absent key or null and written as null.
template <typename T>
void ReadField(const nlohmann::json& json, const char* key, T& member)
{
    if (auto found = json.find(key); found != json.end())
        ReadCheckedValue(*found, member, FieldPath{"", key});
}

template <typename T>
void ReadField(const nlohmann::json& json, const char* key, std::optional<T>& member)
{
    auto found = json.find(key);
    if (found == json.end() || found->is_null()) {
        member.reset();
        return;
    }
    ReadCheckedValue(*found, member.emplace(), FieldPath{"", key});
}

// A field of a QM_JSON_RECORD_FIELDS mapping: an absent key gives the
// default record's value.
template <typename T>
void ReadRecordField(const nlohmann::json& json, const char* record, const char* key, T& member, const T& fallback)
{
    if (auto found = json.find(key); found != json.end())
        ReadCheckedValue(*found, member, FieldPath{record, key});
    else
        member = fallback;
}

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

} // namespace Engine::Json

#define QM_JSON_FROM_CHECKED(v1)                                                                     \
    ::Engine::Json::ReadRecordField(nlohmann_json_j, qm_json_record_name, #v1, nlohmann_json_t.v1,     \
                                    nlohmann_json_default_obj.v1);

// Defines the functions QM_JSON_RECORD declared: each named field is written
// under its own name; on reading, a field whose key is absent keeps the value a
// default-constructed record has, and unknown keys are ignored. Use it in the
// record's namespace.
#define QM_JSON_RECORD_FIELDS(Type, ...)                                                                   \
    void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t)                             \
    {                                                                                                      \
        nlohmann_json_j = nlohmann::json::object();                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                            \
    }                                                                                                      \
    void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t)                           \
    {                                                                                                      \
        if (!nlohmann_json_j.is_object())                                                                  \
            throw ::Engine::Json::JsonException(std::string("expected an object for ") + #Type + ", got "   \
                                                + nlohmann_json_j.type_name());                            \
        const Type nlohmann_json_default_obj{};                                                            \
        const char* const qm_json_record_name = #Type;                                                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QM_JSON_FROM_CHECKED, __VA_ARGS__))                       \
    }
