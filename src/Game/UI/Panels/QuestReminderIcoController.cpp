#include "Game/UI/Panels/QuestReminderIcoController.h"

#include "Core/Log.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/UI/Hud/ChapterCompleteStandIn.h"
#include "Game/Windows/GameWindowManager.h"

#include <stdexcept>

namespace Norvellan::Game {

void QuestReminderIcoController::Dispose()
{
    _shown = false;
    *_alive = false;
}

void QuestReminderIcoController::UpdateShownQuest()
{
    const QuestLibItem* quest = GameWindowManager::CurrentQuestToPay();
    const std::int32_t id = quest ? quest->id : 0;
    if (id == _shownQuestId)
        return;
    _shownQuestId = id;
    if (quest)
        Engine::Log::Info("the quest reminder shows " + quest->title);
}

bool QuestReminderIcoController::IsBackFromWonLevel() const
{
    const Player* player = Player::Instance();
    const BaseScene* previous = SceneController::PreviousScene();
    return player && player->Levels && previous && previous->SceneName() == "Match3"
           && !player->Levels->IsLastLevelFailed() && player->Levels->WinStreak() > 0;
}

void QuestReminderIcoController::TryShowQuestReminders()
{
    _shown = true;
    if (ChapterCompleteStandIn* chapters = ChapterCompleteStandIn::Instance())
        chapters->EnsureBound();
    UpdateShownQuest();
    Player* player = Player::Instance();
    GameWindowManager* windows = GameWindowManager::Instance();
    const QuestLibItem* quest = GameWindowManager::CurrentQuestToPay();
    if (!player || !player->Levels || !windows || !quest || !IsBackFromWonLevel())
        return;
    const std::int64_t order = player->Levels->CurrentLevelOrder();
    if (order == _popupLevelOrder)
        return;
    bool payable = false;
    try {
        payable = player->NeedPayForQuest(*quest);
    } catch (const std::logic_error&) {
        // Not current after all: nothing to pay.
    }
    if (!payable)
        return;
    _popupLevelOrder = order;
    // Queued behind the location's window chain.
    windows->OpenQuestWindow(
        [this, alive = _alive] {
            if (*alive)
                UpdateShownQuest();
        },
        true, nullptr);
}

} // namespace Norvellan::Game
