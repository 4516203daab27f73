#pragma once

// For .cpp files only: the mapping of a reply record whose fields may be
// absent (optional members stay none) or whose keys are not member names.
// FIELDS(X) lists X(key, member) in declaration order.

#include "Json/JsonRecord.h"

#include <string>

#define QM_RESPONSE_WRITE_FIELD(key, member) ::Engine::Json::WriteField(json, key, record.member);
#define QM_RESPONSE_READ_FIELD(key, member) ::Engine::Json::ReadField(json, key, record.member);

#define QM_RESPONSE_RECORD(Type, FIELDS)                                                                     \
    void to_json(nlohmann::json& json, const Type& record)                                                   \
    {                                                                                                        \
        json = nlohmann::json::object();                                                                     \
        FIELDS(QM_RESPONSE_WRITE_FIELD)                                                                      \
    }                                                                                                        \
    void from_json(const nlohmann::json& json, Type& record)                                                 \
    {                                                                                                        \
        if (!json.is_object())                                                                               \
            throw ::Engine::Json::JsonException(std::string("expected an object for ") + #Type + ", got "   \
                                                + json.type_name());                                         \
        FIELDS(QM_RESPONSE_READ_FIELD)                                                                       \
    }
