#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class DecorTypeLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(DecorTypeLibItem)

} // namespace Norvellan::Game
