/*
 * Lists the fields by which the JSON layer knows a portrait record.
 */
#include "Game/Library/Items/AvatarsLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(AvatarsLibItem, id, title, gameName, uiBundle, def, paidSettings, skin)

} // namespace Norvellan::Game
