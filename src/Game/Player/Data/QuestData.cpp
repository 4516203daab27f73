/*
 * Builds a quest entry from its id and state, with no variant chosen, and names the saved quest
 * fields.
 */
#include "Game/Player/Data/QuestData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

QuestData::QuestItem::QuestItem(std::int32_t id, QuestState state)
    : id(id)
    , state(state)
{
}

QM_ORDERED_RECORD_FIELDS(QuestData::QuestItem, id, state, selectedVariantName)
QM_ORDERED_RECORD_FIELDS(QuestData, lastCompletedQuestId, currentChapterOrder, currentQuests, completedQuests)

} // namespace Norvellan::Game
