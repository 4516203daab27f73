#include "Game/Library/Items/QuestChapterLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(QuestChapterLibItem, id, title)

} // namespace Norvellan::Game
