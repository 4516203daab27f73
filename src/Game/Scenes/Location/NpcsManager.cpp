#include "Game/Scenes/Location/NpcsManager.h"

#include "Game/Player/Controllers/NpcController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Player.h"

namespace Norvellan::Game {

NpcsManager::NpcsManager()
{
    Player* player = Player::Instance();
    if (!player || !player->Quests || !player->Npc || !player->Quests->NeedAddOnQuestComplete(_questComplete))
        return;
    NpcController* npc = player->Npc.get();
    _questComplete = player->Quests->OnQuestComplete().Subscribe(
        [npc](const QuestLibItem& quest, std::int32_t nextQuestId) { npc->SetupFactChangedNpcs(quest, nextQuestId); });
}

void NpcsManager::Dispose()
{
    _questComplete.Reset();
    ClearInstance();
}

} // namespace Norvellan::Game
