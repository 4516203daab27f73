#include "Game/Library/Items/LevelLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(LevelLibItem, id, title)

} // namespace Norvellan::Game
