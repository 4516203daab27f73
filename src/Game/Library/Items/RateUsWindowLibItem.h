#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class RateUsWindowLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(RateUsWindowLibItem)

} // namespace Norvellan::Game
