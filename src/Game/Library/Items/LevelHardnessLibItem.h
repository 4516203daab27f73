#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class LevelHardnessLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(LevelHardnessLibItem)

} // namespace Norvellan::Game
