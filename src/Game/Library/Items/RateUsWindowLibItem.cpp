#include "Game/Library/Items/RateUsWindowLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(RateUsWindowLibItem, id, title)

} // namespace Norvellan::Game
