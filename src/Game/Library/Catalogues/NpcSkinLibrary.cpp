/*
 * Filters outfits by character and finds one by its package. The default outfits are a narrowing
 * of the character's full list, so a change to EnumerateItemsForNpc carries over to them.
 */
#include "Game/Library/Catalogues/NpcSkinLibrary.h"

#include "CommonCore/Library/BundleLibItem.h"

namespace Norvellan::Game {

std::vector<NpcSkinLibItem*> NpcSkinLibrary::EnumerateItemsForNpc(std::int32_t npcId) const
{
    std::vector<NpcSkinLibItem*> result;
    for (NpcSkinLibItem* skin : EnumerateItems())
        if (skin->npc == npcId)
            result.push_back(skin);
    return result;
}

std::vector<NpcSkinLibItem*> NpcSkinLibrary::EnumerateDefaultItemsForNpc(std::int32_t npcId) const
{
    std::vector<NpcSkinLibItem*> result = EnumerateItemsForNpc(npcId);
    // erase_if keeps the remaining skins in their order; several defaults may remain, or none.
    std::erase_if(result, [](const NpcSkinLibItem* skin) { return !skin->defaultSkin; });
    return result;
}

NpcSkinLibItem* NpcSkinLibrary::GetItemByBundle(const Core::BundleLibItem& bundle) const
{
    for (NpcSkinLibItem* skin : EnumerateItems())
        if (skin->bundle == bundle.id)
            return skin;
    return nullptr;
}

} // namespace Norvellan::Game
