/*
 * Binds the "market" section to its item type, names some of its item ids and declares lookups by
 * boost and by bundle. The lookups take ids of boosts and bundles, which are not the market item
 * ids named by the constants.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/MarketLibItem.h"

#include <vector>

namespace Norvellan::Game {

// The "market" section.
class MarketLibrary : public Core::BaseItemListLibrary<MarketLibrary, MarketLibItem> {
public:
    static constexpr const char* NAME = "market";
    // These ids have to agree with the ids in the section's data. They are not contiguous: 11, 13
    // to 18 and 26 have no name here, so a value cannot be found by counting lines.
    static constexpr std::int32_t ID_SPINNER = 1;
    static constexpr std::int32_t ID_BEES = 2;
    static constexpr std::int32_t ID_FIREWORKS_AND_BOMB = 3;
    static constexpr std::int32_t ID_HAMMER = 4;
    static constexpr std::int32_t ID_MAUL = 5;
    static constexpr std::int32_t ID_GLOVE = 6;
    static constexpr std::int32_t ID_EXTRA_MOVES = 7;
    static constexpr std::int32_t ID_MOVES_AND_FIREWORKS_AND_BOMB = 8;
    static constexpr std::int32_t ID_MOVES_AND_FIREWORKS_AND_BOMB_AND_SPINNER = 9;
    static constexpr std::int32_t ID_LIVES = 10;
    static constexpr std::int32_t ID_HARDCORE_TICKET = 12;
    static constexpr std::int32_t ID_SHOWROOM_LIVES = 19;
    // The five additional tries run without a gap from 20 to 24, so try n has id 19 + n: try 3 is
    // 22. The next id, 25, is the restart and not a sixth try.
    static constexpr std::int32_t ID_MYSTERY_CASE_ADDITIONAL_TRY_1 = 20;
    static constexpr std::int32_t ID_MYSTERY_CASE_ADDITIONAL_TRY_2 = 21;
    static constexpr std::int32_t ID_MYSTERY_CASE_ADDITIONAL_TRY_3 = 22;
    static constexpr std::int32_t ID_MYSTERY_CASE_ADDITIONAL_TRY_4 = 23;
    static constexpr std::int32_t ID_MYSTERY_CASE_ADDITIONAL_TRY_5 = 24;
    static constexpr std::int32_t ID_MYSTERY_CASE_RESTART = 25;
    static constexpr std::int32_t ID_DAILY_FREE = 27;

    MarketLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // The first item whose drop holds that boost, or null.
    MarketLibItem* GetItemWithBoostDrop(std::int32_t boostId) const;
    // The first item, or all items in order, whose content package has that id.
    MarketLibItem* GetItemByBundle(std::int32_t bundleId) const;
    // Gives an empty vector when nothing matches.
    std::vector<MarketLibItem*> GetItemsByBundle(std::int32_t bundleId) const;
};

} // namespace Norvellan::Game
