#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class NpcSkinLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(NpcSkinLibItem)

} // namespace Norvellan::Game
