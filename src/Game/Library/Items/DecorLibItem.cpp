#include "Game/Library/Items/DecorLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(DecorLibItem, id, title, scenePath)

} // namespace Norvellan::Game
