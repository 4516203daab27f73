#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class EventLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(EventLibItem)

} // namespace Norvellan::Game
