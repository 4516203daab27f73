#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class DecorLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(DecorLibItem)

} // namespace Norvellan::Game
