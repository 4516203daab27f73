#include "Game/Library/Items/BattlePassLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(BattlePassLibItem, id, title)

} // namespace Norvellan::Game
