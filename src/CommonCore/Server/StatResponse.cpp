/*
 * Maps the record to an empty JSON object and reads nothing from a reply.
 */
#include "CommonCore/Server/StatResponse.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Core {

void to_json(nlohmann::json& json, const StatResponse&) { json = nlohmann::json::object(); }
void from_json(const nlohmann::json&, StatResponse&) {}

} // namespace Norvellan::Core
