#include "Game/Library/Items/NpcLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(NpcLibItem, id, title)

} // namespace Norvellan::Game
