#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/NpcLibItem.h"

#include <string_view>
#include <vector>

namespace Norvellan::Game {

// The "npc" section: the characters of the location scene.
class NpcLibrary : public Core::BaseItemListLibrary<NpcLibrary, NpcLibItem> {
public:
    static constexpr const char* NAME = "npc";

    NpcLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    bool SupportsValidation() const override { return true; }

    std::vector<NpcLibItem*> EnumerateItemsByQuest(std::int32_t questId) const;
    // The first character whose scene path equals the path ignoring letter case, or null.
    NpcLibItem* GetItemByPath(std::string_view path) const;

protected:
    // Every scene path used twice is reported against its first character.
    bool TestItemsAreValid(ItemList& list) override;
};

} // namespace Norvellan::Game
