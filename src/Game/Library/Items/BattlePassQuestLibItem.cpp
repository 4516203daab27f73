/*
 * Binds battle pass quests and their goals to JSON; id and title are inherited from the base item.
 */
#include "Game/Library/Items/BattlePassQuestLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(BattlePassQuestLibItem::Goal, goal)
QM_JSON_RECORD_FIELDS(BattlePassQuestLibItem, id, title, reward, questDescription, goalCountList, count)

} // namespace Norvellan::Game
