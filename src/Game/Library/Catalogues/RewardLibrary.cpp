/*
 * Selects rewards by type, then by the player's audience; the targeted lookup searches only the
 * list that GetItemsByType returns.
 */
#include "Game/Library/Catalogues/RewardLibrary.h"

#include "Game/Library/Core/AudienceMatch.h"

namespace Norvellan::Game {

std::vector<RewardLibItem*> RewardLibrary::GetItemsByType(const std::string& type) const
{
    std::vector<RewardLibItem*> result;
    for (RewardLibItem* item : EnumerateItems())
        if (item->type == type)
            result.push_back(item);
    return result;
}

RewardLibItem* RewardLibrary::GetItemByTargeting(const std::string& type) const
{
    // The first match in list order wins, so a broad audience placed early hides later rewards of
    // the type.
    for (RewardLibItem* item : GetItemsByType(type))
        if (RecordAudienceMatch(*item))
            return item;
    return nullptr;
}

} // namespace Norvellan::Game
