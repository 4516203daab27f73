#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/QuestLibItem.h"

#include <string_view>

namespace Norvellan::Game {

class QuestChapterLibItem;

// The "quest" section: one item per quest.
class QuestLibrary : public Core::BaseItemListLibrary<QuestLibrary, QuestLibItem> {
public:
    static constexpr const char* NAME = "quest";

    QuestLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // The first quest whose decor exists and has exactly that scene path, or null.
    QuestLibItem* GetQuestByDecorPath(std::string_view decorPath) const;
    // The chapter of that quest, or null.
    QuestChapterLibItem* GetChapterByDecorPath(std::string_view path) const;
};

} // namespace Norvellan::Game
