/*
 * Hands the shared list library base its section name and item type for tournaments, with false as
 * the second argument; adds no state.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/TournamentsLibItem.h"

namespace Norvellan::Game {

// The "tournaments" section.
class TournamentsLibrary : public Core::BaseItemListLibrary<TournamentsLibrary, TournamentsLibItem> {
public:
    static constexpr const char* NAME = "tournaments";

    TournamentsLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
