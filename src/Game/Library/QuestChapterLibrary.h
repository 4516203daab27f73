/*
 * Hands the shared list library base its section name and item type, with true as the second
 * argument; adds no state of its own.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/QuestChapterLibItem.h"

namespace Norvellan::Game {

// The "questChapter" section.
class QuestChapterLibrary : public Core::BaseItemListLibrary<QuestChapterLibrary, QuestChapterLibItem> {
public:
    static constexpr const char* NAME = "questChapter";

    QuestChapterLibrary()
        : BaseItemListLibrary(NAME, true)
    {
    }
};

} // namespace Norvellan::Game
