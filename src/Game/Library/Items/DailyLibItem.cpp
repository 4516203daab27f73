/*
 * Binds bonus calendars and their days to JSON, leaving out the private lazy caches.
 */
#include "Game/Library/Items/DailyLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(DailyLibItem::Day, dayDrop)
QM_JSON_RECORD_FIELDS(DailyLibItem, id, title, typeId, priority, days, targeting)

} // namespace Norvellan::Game
