/*
 * Ties the name "bank" to BankLibItem and, by overriding SupportsValidation to return true,
 * reports that this section supports validation.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/BankLibItem.h"

namespace Norvellan::Game {

// The "bank" section.
class BankLibrary : public Core::BaseItemListLibrary<BankLibrary, BankLibItem> {
public:
    static constexpr const char* NAME = "bank";

    BankLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    bool SupportsValidation() const override { return true; }
};

} // namespace Norvellan::Game
