#include "Game/Library/Items/EventLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(EventLibItem, id, title)

} // namespace Norvellan::Game
