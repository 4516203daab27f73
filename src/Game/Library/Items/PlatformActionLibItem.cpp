/*
 * Names the document fields of a platform action at each level, from a reward entry up to the
 * item.
 */
#include "Game/Library/Items/PlatformActionLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(PlatformActionLibItem::DropListEntry, limit, drop)
QM_JSON_RECORD_FIELDS(PlatformActionLibItem::Param, message, targeting, dropList)
QM_JSON_RECORD_FIELDS(PlatformActionLibItem::Action, type, param)
QM_JSON_RECORD_FIELDS(PlatformActionLibItem, id, title, action)

} // namespace Norvellan::Game
