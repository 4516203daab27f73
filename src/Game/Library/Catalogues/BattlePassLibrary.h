#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/BattlePassLibItem.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

// The "battlepass" section.
class BattlePassLibrary : public Core::BaseItemListLibrary<BattlePassLibrary, BattlePassLibItem> {
public:
    static constexpr const char* NAME = "battlepass";

    BattlePassLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // The first item with the id in document order, or none.
    BattlePassLibItem* GetItemByID(std::int32_t id) const { return GetFirstItemById(id); }
    std::vector<BattlePassLibItem*> GetAllActiveLibItems() const { return EnumerateItems(); }
};

} // namespace Norvellan::Game
