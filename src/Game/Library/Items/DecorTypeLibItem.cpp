/*
 * Binds a decor type and its file name to JSON.
 */
#include "Game/Library/Items/DecorTypeLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(DecorTypeLibItem, id, title, fileName)

} // namespace Norvellan::Game
