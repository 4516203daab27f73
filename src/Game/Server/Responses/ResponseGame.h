#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Norvellan::Game {
class PlayerData;
}

namespace Norvellan::Game::Server {

// The server copy of the save: who uploaded it last, when, and the record.
struct ResponseGame {
    std::string lastSyncDevice;
    std::int64_t lastSyncStamp = 0;
    // None when the server holds no copy; shared, as replies are handed to
    // every handler by value.
    std::shared_ptr<PlayerData> syncData;
    std::uint32_t _id = 0;
};
QM_JSON_RECORD(ResponseGame)

} // namespace Norvellan::Game::Server
