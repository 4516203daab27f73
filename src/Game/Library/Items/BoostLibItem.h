#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class BoostLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(BoostLibItem)

} // namespace Norvellan::Game
