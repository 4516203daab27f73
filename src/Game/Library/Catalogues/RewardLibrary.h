#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/RewardLibItem.h"

#include <string>
#include <vector>

namespace Norvellan::Game {

// The "reward" section.
class RewardLibrary : public Core::BaseItemListLibrary<RewardLibrary, RewardLibItem> {
public:
    static constexpr const char* NAME = "reward";

    RewardLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // The items of exactly that kind, in order.
    std::vector<RewardLibItem*> GetItemsByType(const std::string& type) const;
    // The first of them whose audience the player is in, or null.
    RewardLibItem* GetItemByTargeting(const std::string& type) const;
};

} // namespace Norvellan::Game
