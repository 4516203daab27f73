#include "Game/Library/Items/BotsLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(BotsLibItem, id, title)

} // namespace Norvellan::Game
