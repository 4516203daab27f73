#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/FtueLibItem.h"

namespace Norvellan::Game {

// The "ftue" section.
class FtueLibrary : public Core::BaseItemListLibrary<FtueLibrary, FtueLibItem> {
public:
    static constexpr const char* NAME = "ftue";

    FtueLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // The first item with that place id, or null (logged unless the id is 0).
    FtueLibItem* GetFtueItemByPlaceId(std::int32_t placeId) const;
    // The same on "place".
    FtueLibItem* GetFtueItemByPlace(std::int32_t place) const;
};

} // namespace Norvellan::Game
