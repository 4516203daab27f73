/*
 * Lists the JSON fields of an offer, including the inherited id and title.
 */
#include "Game/Library/Items/TrafficLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(TrafficLibItem, id, title, targeting, link, maxViewCount, cooldownInHours, bundleId, drop)

} // namespace Norvellan::Game
