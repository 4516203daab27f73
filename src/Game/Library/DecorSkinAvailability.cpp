// The decor-skin lookups that ask the player's audience targeting. Kept apart
// from the rest of the section so code that never asks them links without
// the targeting rules.
#include "Game/Library/DecorSkinLibrary.h"
#include "Game/Player/Player.h"

namespace Norvellan::Game {

bool DecorSkinLibItem::IsAvailable() const
{
    if (!IsPaid())
        return false;
    Player* player = Player::Instance();
    return player && player->CheckTargeting(Targeting());
}

std::vector<DecorSkinLibItem*> DecorSkinLibrary::EnumerateAvailablePaidSkinsForDecor(std::int32_t decorId) const
{
    std::vector<DecorSkinLibItem*> result = SkinsOfDecor(decorId);
    std::erase_if(result, [](const DecorSkinLibItem* skin) { return !skin->IsAvailable(); });
    return result;
}

std::vector<std::string> DecorSkinLibrary::EnumerateAvailableSystemIdsForDecor(std::int32_t decorId) const
{
    std::vector<std::string> result;
    for (const DecorSkinLibItem* skin : SkinsOfDecor(decorId))
        if (!skin->IsAvailable() && skin->defaultDecor)
            result.push_back(skin->systemId);
    return result;
}

} // namespace Norvellan::Game
