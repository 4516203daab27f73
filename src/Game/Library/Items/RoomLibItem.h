#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class RoomLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(RoomLibItem)

} // namespace Norvellan::Game
