#include "Game/Library/Items/MarketLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(MarketLibItem, id, title)

} // namespace Norvellan::Game
