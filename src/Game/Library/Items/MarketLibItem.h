#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class MarketLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(MarketLibItem)

} // namespace Norvellan::Game
