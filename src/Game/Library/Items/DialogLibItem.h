#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class DialogLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(DialogLibItem)

} // namespace Norvellan::Game
