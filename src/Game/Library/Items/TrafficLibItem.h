#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class TrafficLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(TrafficLibItem)

} // namespace Norvellan::Game
