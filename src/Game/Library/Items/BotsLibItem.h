#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class BotsLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(BotsLibItem)

} // namespace Norvellan::Game
