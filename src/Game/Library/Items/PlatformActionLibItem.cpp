#include "Game/Library/Items/PlatformActionLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(PlatformActionLibItem, id, title)

} // namespace Norvellan::Game
