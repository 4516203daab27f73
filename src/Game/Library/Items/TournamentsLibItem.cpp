#include "Game/Library/Items/TournamentsLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(TournamentsLibItem, id, title)

} // namespace Norvellan::Game
