#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// A daily or long quest of a battle pass.
class BattlePassQuestLibItem : public Core::BaseLibItem {
public:
    struct Goal {
        std::string goal;
    };

    std::int32_t reward = 0;
    std::string questDescription;
    std::vector<Goal> goalCountList;
    std::int32_t count = 0;
};
QM_JSON_RECORD(BattlePassQuestLibItem::Goal)
QM_JSON_RECORD(BattlePassQuestLibItem)

} // namespace Norvellan::Game
