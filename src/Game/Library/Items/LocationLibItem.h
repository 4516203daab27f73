#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class LocationLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(LocationLibItem)

} // namespace Norvellan::Game
