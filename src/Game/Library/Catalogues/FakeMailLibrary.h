/*
 * Ties the "fakeMail" section to its item type; the class adds only the section name to the base
 * list.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/FakeMailLibItem.h"

namespace Norvellan::Game {

// The "fakeMail" section.
class FakeMailLibrary : public Core::BaseItemListLibrary<FakeMailLibrary, FakeMailLibItem> {
public:
    static constexpr const char* NAME = "fakeMail";

    FakeMailLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
