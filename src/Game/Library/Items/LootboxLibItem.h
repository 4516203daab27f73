#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class LootboxLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(LootboxLibItem)

} // namespace Norvellan::Game
