#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class AvatarsLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(AvatarsLibItem)

} // namespace Norvellan::Game
