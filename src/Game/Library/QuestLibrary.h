/*
 * Hands the shared list library base its section name and item type, with false as the second
 * argument; adds no state.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/QuestLibItem.h"

namespace Norvellan::Game {

// The "quest" section.
class QuestLibrary : public Core::BaseItemListLibrary<QuestLibrary, QuestLibItem> {
public:
    static constexpr const char* NAME = "quest";

    QuestLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
