/*
 * Ties the "currency" section to its item type and gives code compile-time ids for five of the
 * currencies.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/CurrencyLibItem.h"

namespace Norvellan::Game {

// The "currency" section.
class CurrencyLibrary : public Core::BaseItemListLibrary<CurrencyLibrary, CurrencyLibItem> {
public:
    static constexpr const char* NAME = "currency";
    // Ids 1 to 5 are compiled in, not read from the section.
    static constexpr std::int32_t SOFT_ID = 1;
    static constexpr std::int32_t HARD_ID = 2;
    static constexpr std::int32_t SEASON_ID = 3;
    static constexpr std::int32_t LIGHTBUMB_ID = 4;
    static constexpr std::int32_t MEDALS_ID = 5;

    CurrencyLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
