/*
 * Binds DialogLibItem to the shared list-library base under the name it passes up, and overrides
 * the validation query to answer true.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/DialogLibItem.h"

namespace Norvellan::Game {

// The "dialog" section.
class DialogLibrary : public Core::BaseItemListLibrary<DialogLibrary, DialogLibItem> {
public:
    static constexpr const char* NAME = "dialog";

    DialogLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    bool SupportsValidation() const override { return true; }
};

} // namespace Norvellan::Game
