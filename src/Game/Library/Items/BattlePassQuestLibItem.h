#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class BattlePassQuestLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(BattlePassQuestLibItem)

} // namespace Norvellan::Game
