#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

// A room of a location, tied to a quest.
class RoomLibItem : public Core::BaseLibItem {
public:
    std::string roomName; // the room's node in the location scene
    std::string phrase;   // said while the room's quest is not complete
    std::int32_t quest = 0;
    std::int32_t location = 0; // 0: not assigned
    std::int32_t initialStateBundleId = 0;

    // The package of the room's initial state, or none.
    Core::BundleLibItem* GetInitialBundle() const;
};
QM_JSON_RECORD(RoomLibItem)

} // namespace Norvellan::Game
