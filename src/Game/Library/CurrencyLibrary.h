/*
 * Binds CurrencyLibItem to the shared list-library base under one section name, adding no
 * behaviour beyond the arguments handed to the base constructor.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/CurrencyLibItem.h"

namespace Norvellan::Game {

// The "currency" section.
class CurrencyLibrary : public Core::BaseItemListLibrary<CurrencyLibrary, CurrencyLibItem> {
public:
    static constexpr const char* NAME = "currency";

    CurrencyLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
