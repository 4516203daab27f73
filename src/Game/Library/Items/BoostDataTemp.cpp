/*
 * Binds the three numbers of a boost choice to JSON.
 */
#include "Game/Library/Items/BoostDataTemp.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(BoostDataTemp, id, count, weight)

} // namespace Norvellan::Game
