/*
 * Uploads the save: the record goes as a form field, next to arguments for the device hash,
 * session and library version. A missing player does not stop the request.
 */
#include "Game/Server/Requests/SyncSetDataRequest.h"

#include "CommonCore/Server/RequestController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Settings/SettingsController.h"

namespace Norvellan::Game::Server {

std::string SyncSetDataRequest::Game()
{
    const Player* player = Player::Instance();
    const PlayerData* record = player ? player->GetData() : nullptr;
    // The record's JSON is pasted in unescaped, so ToJson must return one complete value. Without
    // a record the result is {"syncData":null}.
    return std::string("{\"syncData\":") + (record ? record->ToJson() : std::string("null")) + "}";
}

std::shared_ptr<Core::RequestSendProcess<SyncSetDataResponse>> SyncSetDataRequest::Send()
{
    auto request = std::make_shared<SyncSetDataRequest>();
    const Player* player = Player::Instance();
    // The hash is empty when the player or its settings are missing.
    request->AddArgument("deviceHash", player && player->Settings() ? player->Settings()->Hash() : std::string());
    request->AddArgument("sessionId", GameRequestController::SessionId());
    request->AddArgument("version", player ? player->GetCurrentLibver() : std::string());
    request->AddWWWArgument("game", Game());
    return request->PerformSend(GameRequestController::GetOnServerErrorAction(), true, true);
}

} // namespace Norvellan::Game::Server
