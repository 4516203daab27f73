/*
 * Lists the JSON fields of a reward, including the inherited id and title.
 */
#include "Game/Library/Items/RewardLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(RewardLibItem, id, title, text1, text2, targeting, type, drop)

} // namespace Norvellan::Game
