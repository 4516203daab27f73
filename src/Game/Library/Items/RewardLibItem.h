#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class RewardLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(RewardLibItem)

} // namespace Norvellan::Game
