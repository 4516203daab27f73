/*
 * Lists the fields of the sign-in reply and its nested records for JSON conversion.
 */
#include "Game/Server/Responses/AuthorizeResponse.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game::Server {

// The macro takes member names exactly as the struct spells them, isTeken included, so a rename
// must be made in both places.
QM_JSON_RECORD_FIELDS(AuthorizeResponse::ResponseAb, abTestingId, version, isTeken)
QM_JSON_RECORD_FIELDS(AuthorizeResponse::ResponseBilling, paid, max, count)
QM_JSON_RECORD_FIELDS(AuthorizeResponse::ResponseGeoIP, country)
QM_JSON_RECORD_FIELDS(AuthorizeResponse::ResponseUser, game, clientAbTesting, creation, billing, type, geoIp)
QM_JSON_RECORD_FIELDS(AuthorizeResponse::ResponseReward, id, title, text, drop)
QM_JSON_RECORD_FIELDS(AuthorizeResponse, user, rewards)

} // namespace Norvellan::Game::Server
