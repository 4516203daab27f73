/*
 * Lists the fields of the test-start reply for JSON conversion.
 */
#include "Game/Server/Responses/AbStartResponse.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game::Server {

QM_JSON_RECORD_FIELDS(AbStartResponse, abId, abTrack, library)

} // namespace Norvellan::Game::Server
