#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class NotificationLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(NotificationLibItem)

} // namespace Norvellan::Game
