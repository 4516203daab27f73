#pragma once

#include "Game/Server/Responses/ResponseGame.h"
#include "Json/Json.h"

namespace Norvellan::Game::Server {

// The reply of "sync.getData": the server copy of the save.
struct SyncGetDataResponse {
    ResponseGame game;
};
QM_JSON_RECORD(SyncGetDataResponse)

} // namespace Norvellan::Game::Server
