#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class NpcLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(NpcLibItem)

} // namespace Norvellan::Game
