#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/DialogLibItem.h"

namespace Norvellan::Game {

// The "dialog" section: the dialogues quests play.
class DialogLibrary : public Core::BaseItemListLibrary<DialogLibrary, DialogLibItem> {
public:
    static constexpr const char* NAME = "dialog";

    DialogLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    bool SupportsValidation() const override { return true; }

protected:
    // Every empty line is reported.
    bool TestItemIsValid(DialogLibItem& item) override;
};

} // namespace Norvellan::Game
