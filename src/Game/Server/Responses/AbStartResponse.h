#pragma once

#include "Game/Server/Responses/InitConnectionResponse.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game::Server {

// The reply of "ab.startV3": the test the player entered (abId 0: none).
struct AbStartResponse {
    std::int32_t abId = 0;
    std::string abTrack;
    InitConnectionResponse::LibraryData library;
};
QM_JSON_RECORD(AbStartResponse)

} // namespace Norvellan::Game::Server
