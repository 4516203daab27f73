#pragma once

// For .cpp files only: the full JSON library and the field-list mapping.

#include "Json/Json.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Engine::Json {

// One member of a hand-written mapping: an absent key keeps the member as it
// is; an optional member is empty for an absent key or null and written as null.
template <typename T>
void ReadField(const nlohmann::json& json, const char* key, T& member)
{
    if (auto found = json.find(key); found != json.end())
        found->get_to(member);
}

template <typename T>
void ReadField(const nlohmann::json& json, const char* key, std::optional<T>& member)
{
    auto found = json.find(key);
    if (found == json.end() || found->is_null()) {
        member.reset();
        return;
    }
    found->get_to(member.emplace());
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
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))             \
    }
