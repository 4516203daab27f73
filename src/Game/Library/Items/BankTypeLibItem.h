#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class BankTypeLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(BankTypeLibItem)

} // namespace Norvellan::Game
