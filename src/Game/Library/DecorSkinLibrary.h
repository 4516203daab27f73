/*
 * Binds DecorSkinLibItem to the shared list-library base under its section name and reports,
 * through the overridden query, that the section supports validation.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/DecorSkinLibItem.h"

namespace Norvellan::Game {

// The "decorSkins" section.
class DecorSkinLibrary : public Core::BaseItemListLibrary<DecorSkinLibrary, DecorSkinLibItem> {
public:
    static constexpr const char* NAME = "decorSkins";

    DecorSkinLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    bool SupportsValidation() const override { return true; }
};

} // namespace Norvellan::Game
