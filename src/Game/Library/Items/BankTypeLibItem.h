#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

// Per offer type (its id is the type number): the window layout and the offer
// types that keep it from being activated.
class BankTypeLibItem : public Core::BaseLibItem {
public:
    std::int32_t displayVariant = 0;
    std::vector<std::int32_t> incompatibility;
};
QM_JSON_RECORD(BankTypeLibItem)

} // namespace Norvellan::Game
