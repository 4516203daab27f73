/*
 * Binds a bot name item to JSON, inherited id and title included.
 */
#include "Game/Library/Items/BotNamesLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(BotNamesLibItem, id, title, name)

} // namespace Norvellan::Game
