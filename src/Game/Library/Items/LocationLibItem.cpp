#include "Game/Library/Items/LocationLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(LocationLibItem, id, title)

} // namespace Norvellan::Game
