/*
 * Gives the JSON layer the field list of one library record type.
 */
#include "Game/Library/Items/AdvTargetingLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(AdvTargetingLibItem, id, title, targeting, type, maxViewCount, order, cooldown, drop)

} // namespace Norvellan::Game
