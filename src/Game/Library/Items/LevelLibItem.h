#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class LevelLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(LevelLibItem)

} // namespace Norvellan::Game
