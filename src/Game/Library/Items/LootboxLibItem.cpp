#include "Game/Library/Items/LootboxLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(LootboxLibItem, id, title)

} // namespace Norvellan::Game
