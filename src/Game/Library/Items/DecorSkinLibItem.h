#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class DecorSkinLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(DecorSkinLibItem)

} // namespace Norvellan::Game
