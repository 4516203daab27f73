/*
 * Binds a hideable area's short path to JSON as name.
 */
#include "Game/Library/Items/HideBoxPathLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(HideBoxPathLibItem, id, title, name)

} // namespace Norvellan::Game
