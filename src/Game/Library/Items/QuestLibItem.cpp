#include "Game/Library/Items/QuestLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(QuestLibItem, id, title)

} // namespace Norvellan::Game
