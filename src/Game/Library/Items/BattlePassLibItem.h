#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class BattlePassLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(BattlePassLibItem)

} // namespace Norvellan::Game
