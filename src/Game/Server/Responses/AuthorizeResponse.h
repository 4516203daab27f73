#pragma once

#include "Game/Library/Drops/DropData.h"
#include "Game/Server/Responses/ResponseGame.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game::Server {

// The reply of "authorize": the player as the server knows it, with the
// server copy of the save, and the rewards the server grants.
struct AuthorizeResponse {
    struct ResponseAb {
        std::int32_t abTestingId = 0;
        std::string version;
        bool isTeken = false;
    };
    struct ResponseBilling {
        float paid = 0.0f;
        float max = 0.0f;
        std::int32_t count = 0;
    };
    struct ResponseGeoIP {
        std::string country;
    };
    struct ResponseUser {
        ResponseGame game;
        ResponseAb clientAbTesting;
        std::int64_t creation = 0;
        ResponseBilling billing;
        std::string type;
        ResponseGeoIP geoIp;
    };
    struct ResponseReward {
        std::int32_t id = 0;
        std::string title;
        std::string text;
        std::vector<DropData> drop;
    };

    ResponseUser user;
    std::vector<ResponseReward> rewards;
};

QM_JSON_RECORD(AuthorizeResponse)
QM_JSON_RECORD(AuthorizeResponse::ResponseAb)
QM_JSON_RECORD(AuthorizeResponse::ResponseBilling)
QM_JSON_RECORD(AuthorizeResponse::ResponseGeoIP)
QM_JSON_RECORD(AuthorizeResponse::ResponseUser)
QM_JSON_RECORD(AuthorizeResponse::ResponseReward)

} // namespace Norvellan::Game::Server
