#include "Game/Scenes/Location/NpcsManager.h"

#include "Game/Player/Controllers/NpcController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Player.h"

namespace Norvellan::Game {

NpcsManager::NpcsManager()
{
    Player* player = Player::Instance();
    FollowQuests(player ? player->Npc.get() : nullptr);
}

void NpcsManager::Load(NpcController* npcController, Engine::Transform* charsRoot)
{
    _npcController = npcController;
    _charsRoot = charsRoot;
    // The start-up makes the manager before the player has set up its
    // quests; by the location's load they are there.
    FollowQuests(npcController);
}

void NpcsManager::FollowQuests(NpcController* npc)
{
    Player* player = Player::Instance();
    if (!player || !player->Quests || !npc || !player->Quests->NeedAddOnQuestComplete(_questComplete))
        return;
    _questComplete = player->Quests->OnQuestComplete().Subscribe(
        [npc](const QuestLibItem& quest, std::int32_t nextQuestId) { npc->SetupFactChangedNpcs(quest, nextQuestId); });
}

void NpcsManager::Dispose()
{
    _questComplete.Reset();
    ClearInstance();
}

} // namespace Norvellan::Game
