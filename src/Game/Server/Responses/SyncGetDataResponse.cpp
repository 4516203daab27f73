/*
 * Maps the reply's single field and leaves its contents to the conversion of ResponseGame.
 */
#include "Game/Server/Responses/SyncGetDataResponse.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game::Server {

QM_JSON_RECORD_FIELDS(SyncGetDataResponse, game)

} // namespace Norvellan::Game::Server
