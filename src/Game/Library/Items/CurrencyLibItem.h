/*
 * Gives currencies their own item type, adding no members to the base item.
 */
#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class CurrencyLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(CurrencyLibItem)

} // namespace Norvellan::Game
