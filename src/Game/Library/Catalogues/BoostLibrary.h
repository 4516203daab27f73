/*
 * Names the "boost" section and gives fixed ids to the boosts that code refers to directly.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/BoostLibItem.h"

namespace Norvellan::Game {

// The "boost" section.
class BoostLibrary : public Core::BaseItemListLibrary<BoostLibrary, BoostLibItem> {
public:
    static constexpr const char* NAME = "boost";
    // The ids have gaps, going from 7 to 10 and then to 37, so they suit lookups by id but not
    // array indices or a counting loop.
    static constexpr std::int32_t ID_SPINNER = 1;
    static constexpr std::int32_t ID_BEES = 2;
    static constexpr std::int32_t ID_FIREWORKS_AND_BOMB = 3;
    static constexpr std::int32_t ID_HAMMER = 4;
    static constexpr std::int32_t ID_MAUL = 5;
    static constexpr std::int32_t ID_GLOVE = 6;
    static constexpr std::int32_t ID_EXTRA_MOVES = 7;
    static constexpr std::int32_t ID_LIVES = 10;
    static constexpr std::int32_t ID_JET = 37;
    static constexpr std::int32_t ID_ROCKET = 38;
    static constexpr std::int32_t ID_BOMB = 39;

    BoostLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
