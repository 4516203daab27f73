#include "Game/Library/Items/NotificationLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(NotificationLibItem, id, title)

} // namespace Norvellan::Game
