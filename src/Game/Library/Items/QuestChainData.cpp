/*
 * Answers where a quest stands in its chain and which chains the chain waits for. The position
 * queries rest on GetQuestOrder and test for its -1 before they index the list.
 */
#include "Game/Library/Items/QuestChainData.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(ChainInfo, questId, mergeNext)
QM_JSON_RECORD_FIELDS(QuestChainIndex, index)
QM_JSON_RECORD_FIELDS(NeedData::Data, questChain)
QM_JSON_RECORD_FIELDS(NeedData, (_id, kind), data)
QM_JSON_RECORD_FIELDS(QuestChainData, id, list, need)

const Needs& QuestChainData::GetNeeds() const
{
    // An empty result is kept too, so a chain without needs is not walked again. Later changes to
    // need do not show.
    if (!_needs) {
        Needs needs;
        for (const NeedData& entry : need)
            if (entry.kind == NeedData::QUEST_CHAIN_ID_NEED)
                for (const QuestChainIndex& chain : entry.data.questChain)
                    needs.questChainIDs.push_back(chain.index);
        _needs = std::move(needs);
    }
    return *_needs;
}

int QuestChainData::GetQuestOrder(std::int32_t questId) const
{
    // For a quest listed twice the first entry counts.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].questId == questId)
            return static_cast<int>(i);
    return -1;
}

std::int32_t QuestChainData::TryGetNextQuestID(std::int32_t questId) const
{
    const int order = GetQuestOrder(questId);
    // Without the test for -1, an absent quest would get the first quest as its next.
    if (order < 0 || order + 1 >= TotalQuestCount())
        return -1;
    return list[static_cast<std::size_t>(order) + 1].questId;
}

std::vector<ChainInfo> QuestChainData::TryGetPreviousChainInfo(std::int32_t questId) const
{
    const int order = GetQuestOrder(questId);
    // The quest's own entry is left out: order 2 gives entries 0 and 1, and order 0 gives none.
    const auto end = order < 0 ? list.end() : list.begin() + order;
    return {list.begin(), end};
}

bool QuestChainData::IsMergedQuest(std::int32_t questId) const
{
    const int order = GetQuestOrder(questId);
    return order >= 0 && list[static_cast<std::size_t>(order)].mergeNext;
}

} // namespace Norvellan::Game
