#include "Game/Library/Items/BoostLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(BoostLibItem, id, title)

} // namespace Norvellan::Game
