#include "Game/Server/Responses/ResponseGame.h"

#include "Game/Player/Data/PlayerData.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game::Server {

// The save copy travels as the save's own ordered document, so it is mapped
// by hand beside the described fields.
QM_RECORD_DESCRIPTION(ResponseGame, lastSyncDevice, lastSyncStamp, _id)

void to_json(nlohmann::json& json, const ResponseGame& record)
{
    json = nlohmann::json::object();
    VisitFields(Engine::Json::JsonFieldWriter{json}, record);
    json["syncData"] = record.syncData ? nlohmann::json::parse(record.syncData->ToJson()) : nlohmann::json();
}

void from_json(const nlohmann::json& json, ResponseGame& record)
{
    Engine::Json::RequireObject(json, "ResponseGame");
    record = ResponseGame{};
    VisitFields(Engine::Json::JsonFieldReader{json, "ResponseGame"}, record);
    // An empty object holds no save: read as one it would be all defaults, not
    // even a new player's, and would win over the progress on this device.
    if (auto found = json.find("syncData");
        found != json.end() && !found->is_null() && !(found->is_object() && found->empty()))
        record.syncData = std::make_shared<PlayerData>(PlayerData::FromJson(found->dump()));
}

} // namespace Norvellan::Game::Server
