#include "Game/Library/Items/LevelHardnessLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(LevelHardnessLibItem, id, title)

} // namespace Norvellan::Game
