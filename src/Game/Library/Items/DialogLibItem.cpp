#include "Game/Library/Items/DialogLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(DialogLibItem, id, title)

} // namespace Norvellan::Game
