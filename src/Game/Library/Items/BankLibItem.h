#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class BankLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(BankLibItem)

} // namespace Norvellan::Game
