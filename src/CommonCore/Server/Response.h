#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Norvellan::Core {

// The empty reply record, and the blocks of the reply envelope every server
// call answers with.
struct Response {
    struct ErrorData {
        int code = 0;
        std::string type;
        std::string message;
        std::string meta;
        std::vector<std::string> stack;

        // Present when any field differs from its default: code 0 with a message counts.
        bool IsPresent() const;
    };

    struct RedirectData {
        std::string project;
        std::string host;
        std::string pid;

        bool IsPresent() const;
    };

    struct SystemData {
        std::string host;
        int pid = 0;
        std::uint64_t time = 0;
        float generation = 0.0f;
        std::string origin;
    };

    // A block missing from the JSON keeps its defaults.
    template <typename T>
    struct ResponseData {
        ErrorData error;
        RedirectData redirect;
        T response{};
        SystemData system;
    };

    // Reads the envelope's own blocks from the tree (an object, else
    // JsonException) and hands the "response" block, when present and not
    // null, to readResponse.
    static void ReadEnvelope(const nlohmann::json& tree, ErrorData& error, RedirectData& redirect,
                             SystemData& system, const std::function<void(const nlohmann::json&)>& readResponse);
};

QM_JSON_RECORD(Response)
QM_JSON_RECORD(Response::ErrorData)
QM_JSON_RECORD(Response::RedirectData)
QM_JSON_RECORD(Response::SystemData)

template <typename T>
void from_json(const nlohmann::json& json, Response::ResponseData<T>& record)
{
    Response::ReadEnvelope(json, record.error, record.redirect, record.system,
                           [&record](const nlohmann::json& block) { from_json(block, record.response); });
}

} // namespace Norvellan::Core
