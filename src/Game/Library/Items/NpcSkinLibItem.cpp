#include "Game/Library/Items/NpcSkinLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(NpcSkinLibItem, id, title)

} // namespace Norvellan::Game
