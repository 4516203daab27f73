#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game::Server {

// The reply of "billing.get": the server's purchase transactions.
struct BillingGetResponse {
    struct Transaction {
        std::string transaction_id;
        std::int32_t currency = 0;
        std::int32_t amount = 0;
        std::int32_t bank_id = 0;
    };
    std::vector<Transaction> transactions;
};
QM_JSON_RECORD(BillingGetResponse)
QM_JSON_RECORD(BillingGetResponse::Transaction)

} // namespace Norvellan::Game::Server
