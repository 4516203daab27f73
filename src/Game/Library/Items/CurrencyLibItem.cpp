/*
 * Binds a currency to JSON through its inherited id and title alone.
 */
#include "Game/Library/Items/CurrencyLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(CurrencyLibItem, id, title)

} // namespace Norvellan::Game
