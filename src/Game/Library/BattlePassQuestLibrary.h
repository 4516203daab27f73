/*
 * Registers BattlePassQuestLibItem with the item-list base under the short name "bpQuest", which
 * differs from the longer class name.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/BattlePassQuestLibItem.h"

namespace Norvellan::Game {

// The "bpQuest" section.
class BattlePassQuestLibrary : public Core::BaseItemListLibrary<BattlePassQuestLibrary, BattlePassQuestLibItem> {
public:
    static constexpr const char* NAME = "bpQuest";

    BattlePassQuestLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
