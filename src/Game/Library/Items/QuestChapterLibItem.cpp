/*
 * Finds a chapter's chain by quest and resolves its package and location. PostLoad has to run
 * before chain ids are used; after it, the position given by GetChainByQuestId equals the chain's
 * id.
 */
#include "Game/Library/Items/QuestChapterLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Game/Library/Catalogues/LocationLibrary.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(QuestChapterLibItem, id, title, description, drop, quests, accentQuests, bundle, location)

void QuestChapterLibItem::PostLoad()
{
    for (std::size_t i = 0; i < quests.size(); ++i)
        quests[i].id = static_cast<std::int32_t>(i);
}

Core::BundleLibItem* QuestChapterLibItem::AssetBundle() const
{
    return ResolveOnce<Core::BundleLibrary>(_bundle, bundle);
}

LocationLibItem* QuestChapterLibItem::LocationLib() const
{
    return ResolveOnce<LocationLibrary>(_location, location);
}

const QuestChainData* QuestChapterLibItem::GetChainByQuestId(std::int32_t questId) const
{
    // Needed just to call the other overload, which sets it in either case.
    int position = -1;
    return GetChainByQuestId(questId, position);
}

const QuestChainData* QuestChapterLibItem::GetChainByQuestId(std::int32_t questId, int& position) const
{
    for (std::size_t i = 0; i < quests.size(); ++i)
        if (quests[i].CheckContainsQuest(questId)) {
            position = static_cast<int>(i);
            // Points into quests, so it holds only while that vector is not resized or replaced.
            return &quests[i];
        }
    position = -1;
    return nullptr;
}

} // namespace Norvellan::Game
