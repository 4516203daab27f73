/*
 * Ties the "notificationMobile" section to NotificationLibItem records, with the list handling
 * left to the base template.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/NotificationLibItem.h"

namespace Norvellan::Game {

// The "notificationMobile" section.
class NotificationLibrary : public Core::BaseItemListLibrary<NotificationLibrary, NotificationLibItem> {
public:
    // Longer than the class name suggests, so use NAME rather than retyping it.
    static constexpr const char* NAME = "notificationMobile";

    NotificationLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
