#include "Game/Library/Items/DailyLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(DailyLibItem, id, title)

} // namespace Norvellan::Game
