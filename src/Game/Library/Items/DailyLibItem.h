#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class DailyLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(DailyLibItem)

} // namespace Norvellan::Game
