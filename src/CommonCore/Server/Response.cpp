#include "CommonCore/Server/Response.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Core {

bool Response::ErrorData::IsPresent() const
{
    return code != 0 || !type.empty() || !message.empty() || !meta.empty() || !stack.empty();
}

bool Response::RedirectData::IsPresent() const { return !project.empty() || !host.empty() || !pid.empty(); }

void Response::ReadEnvelope(const nlohmann::json& tree, ErrorData& error, RedirectData& redirect, SystemData& system,
                            const std::function<void(const nlohmann::json&)>& readResponse)
{
    if (!tree.is_object())
        throw Engine::Json::JsonException(std::string("expected an object for the reply envelope, got ")
                                          + tree.type_name());
    if (auto it = tree.find("error"); it != tree.end() && !it->is_null())
        from_json(*it, error);
    if (auto it = tree.find("redirect"); it != tree.end() && !it->is_null())
        from_json(*it, redirect);
    if (auto it = tree.find("system"); it != tree.end() && !it->is_null())
        from_json(*it, system);
    if (auto it = tree.find("response"); it != tree.end() && !it->is_null() && readResponse)
        readResponse(*it);
}

void to_json(nlohmann::json& json, const Response&) { json = nlohmann::json::object(); }
void from_json(const nlohmann::json&, Response&) {}

QM_JSON_RECORD_FIELDS(Response::ErrorData, code, type, message, meta, stack)
QM_JSON_RECORD_FIELDS(Response::RedirectData, project, host, pid)
QM_JSON_RECORD_FIELDS(Response::SystemData, host, pid, time, generation, origin)

} // namespace Norvellan::Core
