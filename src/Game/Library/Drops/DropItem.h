/*
 * Gives rewards their type codes and a common base over AmountItem. A stored DropData carries the
 * same numbers as its id, so changing one would make saved records read as another kind or be
 * refused as unknown. The constructors are protected, so items are made through the concrete
 * kinds.
 */
#pragma once

#include "Game/Library/Drops/AmountItem.h"

#include <cstdint>

namespace Norvellan::Game {

// One reward of a bundle: its drop type code, id and amount (a count or a
// duration in minutes).
class DropItem : public AmountItem {
public:
    static constexpr std::int32_t CURRENCY_DROP = 1;
    static constexpr std::int32_t BOOST_DROP = 2;
    static constexpr std::int32_t LIVES_DROP = 3;
    static constexpr std::int32_t DECOR_SKIN = 4;
    static constexpr std::int32_t INFINITE_LIVES_DROP = 5;
    static constexpr std::int32_t NPC_SKIN_DROP = 6;
    static constexpr std::int32_t SHOWROOM_LIVES_DROP = 7;
    // Codes 17 to 22 and 24 mark records of weighted candidates; CATEGORY_TICKETS is also the code
    // of BPTicketsDropItem.
    static constexpr std::int32_t CATEGORY_CURRENCY = 17;
    static constexpr std::int32_t CATEGORY_BOOSTS = 18;
    static constexpr std::int32_t CATEGORY_INFLIFES = 19;
    static constexpr std::int32_t CATEGORY_NPCSKINS = 20;
    static constexpr std::int32_t CATEGORY_DECOR = 21;
    static constexpr std::int32_t CATEGORY_TICKETS = 22;
    static constexpr std::int32_t UNLIMITED_BOOST_DROP = 23;
    static constexpr std::int32_t CATEGORY_UNLIMITED_BOOSTS = 24;
    static constexpr std::int32_t TICKET_MULTIPLIER = 27;

protected:
    using AmountItem::AmountItem;
};

} // namespace Norvellan::Game
