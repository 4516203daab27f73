/*
 * Writes the reply as an empty object and reads it without looking at the JSON, as there are no
 * fields to fill.
 */
#include "Game/Server/Responses/SyncSetDataResponse.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Game::Server {

void to_json(nlohmann::json& json, const SyncSetDataResponse&) { json = nlohmann::json::object(); }
// Accepts any JSON value, null and arrays included, so reading this reply cannot fail on its
// shape.
void from_json(const nlohmann::json&, SyncSetDataResponse&) {}

} // namespace Norvellan::Game::Server
