#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/BattlePassQuestLibItem.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

// The "bpQuest" section.
class BattlePassQuestLibrary : public Core::BaseItemListLibrary<BattlePassQuestLibrary, BattlePassQuestLibItem> {
public:
    static constexpr const char* NAME = "bpQuest";

    BattlePassQuestLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // The first item with the id in document order, or none.
    BattlePassQuestLibItem* GetItemByID(std::int32_t id) const { return GetFirstItemById(id); }
    std::vector<BattlePassQuestLibItem*> GetAllActiveLibItems() const { return EnumerateItems(); }
};

} // namespace Norvellan::Game
