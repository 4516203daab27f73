#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class PlatformActionLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(PlatformActionLibItem)

} // namespace Norvellan::Game
