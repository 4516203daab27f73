/*
 * Binds DecorLibItem to the shared list-library base under its section name, and answers true when
 * asked whether the section supports validation.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/DecorLibItem.h"

namespace Norvellan::Game {

// The "decor" section.
class DecorLibrary : public Core::BaseItemListLibrary<DecorLibrary, DecorLibItem> {
public:
    static constexpr const char* NAME = "decor";

    DecorLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    bool SupportsValidation() const override { return true; }
};

} // namespace Norvellan::Game
