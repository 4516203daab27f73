#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/QuestChapterLibItem.h"

#include <vector>

namespace Norvellan::Game {

class QuestLibItem;

// The "questChapter" section, sorted by id: a chapter's position is its order.
class QuestChapterLibrary : public Core::BaseItemListLibrary<QuestChapterLibrary, QuestChapterLibItem> {
public:
    static constexpr const char* NAME = "questChapter";

    QuestChapterLibrary()
        : BaseItemListLibrary(NAME, true)
    {
    }

    // The chapter at that order, or null at or beyond the end.
    QuestChapterLibItem* GetByOrder(std::size_t order) const;
    // The chapter's order, or -1.
    int GetItemOrder(const QuestChapterLibItem* chapter) const;
    // The first chapter with a chain holding the quest, or null (also for a null quest).
    QuestChapterLibItem* GetByQuest(const QuestLibItem* quest) const;

protected:
    void OnLoaded() override { _sortedItems = EnumerateItems(); }
    void OnClear() override { _sortedItems.clear(); }

private:
    std::vector<QuestChapterLibItem*> _sortedItems;
};

} // namespace Norvellan::Game
