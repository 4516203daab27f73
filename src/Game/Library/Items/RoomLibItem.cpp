/*
 * Lists the JSON fields of a room and looks up its initial bundle by id on each call, keeping no
 * pointer in the room.
 */
#include "Game/Library/Items/RoomLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(RoomLibItem, id, title, roomName, phrase, quest, location, initialStateBundleId)

Core::BundleLibItem* RoomLibItem::GetInitialBundle() const
{
    return LookUpNow<Core::BundleLibrary>(initialStateBundleId);
}

} // namespace Norvellan::Game
