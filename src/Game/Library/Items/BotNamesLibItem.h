#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class BotNamesLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(BotNamesLibItem)

} // namespace Norvellan::Game
