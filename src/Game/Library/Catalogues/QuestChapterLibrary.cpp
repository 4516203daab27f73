/*
 * Converts between chapters and their positions and finds the chapter of a quest. The three
 * methods read _sortedItems, which is filled on load and emptied on clear; while it is empty they
 * find nothing.
 */
#include "Game/Library/Catalogues/QuestChapterLibrary.h"

#include "Game/Library/Items/QuestLibItem.h"

#include <algorithm>

namespace Norvellan::Game {

QuestChapterLibItem* QuestChapterLibrary::GetByOrder(std::size_t order) const
{
    // Orders start at 0: with three chapters, 0 to 2 are valid and 3 gives null.
    return order < _sortedItems.size() ? _sortedItems[order] : nullptr;
}

int QuestChapterLibrary::GetItemOrder(const QuestChapterLibItem* chapter) const
{
    // Searches by pointer, so another object with the same id is not found.
    const auto found = std::find(_sortedItems.begin(), _sortedItems.end(), chapter);
    return found == _sortedItems.end() ? -1 : static_cast<int>(found - _sortedItems.begin());
}

QuestChapterLibItem* QuestChapterLibrary::GetByQuest(const QuestLibItem* quest) const
{
    if (!quest)
        return nullptr;
    for (QuestChapterLibItem* chapter : _sortedItems)
        if (chapter->GetChainByQuestId(quest->id))
            return chapter;
    return nullptr;
}

} // namespace Norvellan::Game
