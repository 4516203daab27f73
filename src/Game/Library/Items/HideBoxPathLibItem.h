#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class HideBoxPathLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(HideBoxPathLibItem)

} // namespace Norvellan::Game
