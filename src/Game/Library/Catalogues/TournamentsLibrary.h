#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/TournamentsLibItem.h"

#include <string>

namespace Norvellan::Game {

// The "tournaments" section.
class TournamentsLibrary : public Core::BaseItemListLibrary<TournamentsLibrary, TournamentsLibItem> {
public:
    static constexpr const char* NAME = "tournaments";

    TournamentsLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // The first recurring (not one-off) tournament of that kind, or none.
    TournamentsLibItem* GetItemByType(const std::string& typeName) const;
    TournamentsLibItem* GetItemByType(TournamentKind kind) const;
    // The first one-off tournament of that kind, or none.
    TournamentsLibItem* GetItemByTypeOneOff(TournamentKind kind) const;
};

} // namespace Norvellan::Game
