/*
 * Answers whether a needs record is met by asking the player's quest controller about its chain
 * ids. ReloadData caches the player, so until it has run a check has no quest controller to ask.
 */
#include "Game/Player/Controllers/NeedsController.h"

#include "Game/Library/Items/QuestChainData.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Player.h"

#include <algorithm>

namespace Norvellan::Game {

void NeedsController::ReloadData(PlayerData* newData)
{
    BasicSubcontroller::ReloadData(newData);
    _player = Player::Instance();
}

bool NeedsController::IsPlayerMeets(const Needs& needs) const { return IsQuestChainMeets(needs.questChainIDs); }

bool NeedsController::IsQuestChainMeets(const std::vector<std::int32_t>& chainIDs) const
{
    // Fetched anew at each check; only the player pointer is kept between calls.
    const QuestController* quests = _player ? _player->Quests.get() : nullptr;
    return std::all_of(chainIDs.begin(), chainIDs.end(),
                       [quests](std::int32_t id) { return quests && quests->IsChainNeedMeets(id); });
}

} // namespace Norvellan::Game
