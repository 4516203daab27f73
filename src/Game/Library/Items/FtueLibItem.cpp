/*
 * Binds a first-time-experience place to JSON, with both place numbers.
 */
#include "Game/Library/Items/FtueLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(FtueLibItem, id, title, placeId, place)

} // namespace Norvellan::Game
