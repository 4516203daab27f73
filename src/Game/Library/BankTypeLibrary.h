/*
 * Specialises the shared item-list base for BankTypeLibItem under the name "bankType", leaving all
 * lookups to what the base offers.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/BankTypeLibItem.h"

namespace Norvellan::Game {

// The "bankType" section.
class BankTypeLibrary : public Core::BaseItemListLibrary<BankTypeLibrary, BankTypeLibItem> {
public:
    static constexpr const char* NAME = "bankType";

    BankTypeLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
