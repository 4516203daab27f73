#include "Game/Server/Responses/ResponseGame.h"

#include "Game/Player/Data/PlayerData.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game::Server {

void to_json(nlohmann::json& json, const ResponseGame& record)
{
    json = nlohmann::json::object();
    json["lastSyncDevice"] = record.lastSyncDevice;
    json["lastSyncStamp"] = record.lastSyncStamp;
    json["syncData"] = record.syncData ? nlohmann::json::parse(record.syncData->ToJson()) : nlohmann::json();
    json["_id"] = record._id;
}

void from_json(const nlohmann::json& json, ResponseGame& record)
{
    if (!json.is_object())
        throw Engine::Json::JsonException(std::string("expected an object for ResponseGame, got ") + json.type_name());
    Engine::Json::ReadField(json, "lastSyncDevice", record.lastSyncDevice);
    Engine::Json::ReadField(json, "lastSyncStamp", record.lastSyncStamp);
    Engine::Json::ReadField(json, "_id", record._id);
    record.syncData.reset();
    if (auto found = json.find("syncData"); found != json.end() && !found->is_null())
        record.syncData = std::make_shared<PlayerData>(PlayerData::FromJson(found->dump()));
}

} // namespace Norvellan::Game::Server
