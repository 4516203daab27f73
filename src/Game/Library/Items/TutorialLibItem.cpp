#include "Game/Library/Items/TutorialLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(TutorialLibItem, id, title)

} // namespace Norvellan::Game
