#include "Game/Library/Items/RoomLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(RoomLibItem, id, title)

} // namespace Norvellan::Game
