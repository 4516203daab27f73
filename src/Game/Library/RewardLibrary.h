/*
 * Hands the shared list library base its section name and item type for rewards; no state or
 * behaviour is added here.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/RewardLibItem.h"

namespace Norvellan::Game {

// The "reward" section.
class RewardLibrary : public Core::BaseItemListLibrary<RewardLibrary, RewardLibItem> {
public:
    static constexpr const char* NAME = "reward";

    RewardLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
