#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/NpcSkinLibItem.h"

#include <vector>

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

// The "npcSkins" section, sorted by id: the characters' outfits.
class NpcSkinLibrary : public Core::BaseItemListLibrary<NpcSkinLibrary, NpcSkinLibItem> {
public:
    static constexpr const char* NAME = "npcSkins";

    NpcSkinLibrary()
        : BaseItemListLibrary(NAME, true)
    {
    }

    // In id order.
    std::vector<NpcSkinLibItem*> EnumerateItemsForNpc(std::int32_t npcId) const;
    std::vector<NpcSkinLibItem*> EnumerateDefaultItemsForNpc(std::int32_t npcId) const;
    // The first skin of that package, or null.
    NpcSkinLibItem* GetItemByBundle(const Core::BundleLibItem& bundle) const;
};

} // namespace Norvellan::Game
