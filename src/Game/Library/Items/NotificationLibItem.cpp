/*
 * Names the document fields that fill a notification and each of its nested texts.
 */
#include "Game/Library/Items/NotificationLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(NotificationLibItem::Text, uniqId, title, message)
QM_JSON_RECORD_FIELDS(NotificationLibItem, id, title, name, text, priority, clearFlag)

} // namespace Norvellan::Game
