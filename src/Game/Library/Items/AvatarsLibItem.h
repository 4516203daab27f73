/*
 * Holds one portrait record as plain data; the initialisers give a new object zero ids and a false
 * flag before any field is filled.
 */
#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Items/PaidSettings.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// A player or opponent portrait.
class AvatarsLibItem : public Core::BaseLibItem {
public:
    std::string gameName;
    std::int32_t uiBundle = 0;
    bool def = false;
    PaidSettings paidSettings;
    std::int32_t skin = 0;
};
QM_JSON_RECORD(AvatarsLibItem)

} // namespace Norvellan::Game
