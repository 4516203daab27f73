#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class FtueLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(FtueLibItem)

} // namespace Norvellan::Game
