#include "Game/Library/Items/DecorSkinLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(DecorSkinLibItem, id, title)

} // namespace Norvellan::Game
