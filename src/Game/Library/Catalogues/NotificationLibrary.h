#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/NotificationLibItem.h"

namespace Norvellan::Game {

// The "notificationMobile" section.
class NotificationLibrary : public Core::BaseItemListLibrary<NotificationLibrary, NotificationLibItem> {
public:
    static constexpr const char* NAME = "notificationMobile";

    NotificationLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // The first item with that name, or null.
    NotificationLibItem* GetItemByIdentifier(const std::string& identifier) const;
};

} // namespace Norvellan::Game
