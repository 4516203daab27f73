/*
 * Binds bot scoring settings to JSON; the four coefficient and point members share the Range
 * record.
 */
#include "Game/Library/Items/BotsLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(BotsLibItem::Range, min, max)
QM_JSON_RECORD_FIELDS(BotsLibItem, id, title, type, typeCompetition, coefStart, coefLag, coefAdvance, botPoints,
                      chanceSendingPoints)

} // namespace Norvellan::Game
