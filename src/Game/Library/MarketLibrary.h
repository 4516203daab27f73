/*
 * Ties the "market" section to MarketLibItem records and adds nothing to the list handling of the
 * base template.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/MarketLibItem.h"

namespace Norvellan::Game {

// The "market" section.
class MarketLibrary : public Core::BaseItemListLibrary<MarketLibrary, MarketLibItem> {
public:
    static constexpr const char* NAME = "market";

    MarketLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
