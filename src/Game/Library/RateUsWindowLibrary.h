/*
 * Hands the shared list library base its section name and item type for the rating window; no
 * state or behaviour is added here.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/RateUsWindowLibItem.h"

namespace Norvellan::Game {

// The "rateWindow" section.
class RateUsWindowLibrary : public Core::BaseItemListLibrary<RateUsWindowLibrary, RateUsWindowLibItem> {
public:
    static constexpr const char* NAME = "rateWindow";

    RateUsWindowLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
