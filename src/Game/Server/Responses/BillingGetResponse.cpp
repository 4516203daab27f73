/*
 * Lists the fields of the billing reply and its transactions for JSON conversion.
 */
#include "Game/Server/Responses/BillingGetResponse.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game::Server {

QM_JSON_RECORD_FIELDS(BillingGetResponse::Transaction, transaction_id, currency, amount, bank_id)
QM_JSON_RECORD_FIELDS(BillingGetResponse, transactions)

} // namespace Norvellan::Game::Server
