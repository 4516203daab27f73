/*
 * Keeps a plate on the UI's lower layer showing the title of the quest to pay for, and opens the
 * quest window from it. TryShowQuestReminders sets _shown, subscribes to the quest controller and
 * refreshes the plate; later quest events refresh it again while _shown holds. The popup after a
 * won level is a separate path that doesn't depend on _shown and remembers the level order it last
 * opened for.
 */
#include "Game/UI/Panels/QuestReminderIcoController.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Core/Log.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Panels/HudPanel.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Game/Windows/GameWindowManager.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

void QuestReminderIcoController::Dispose()
{
    // A quest window's close callback may outlive this controller. It holds a copy of the _alive
    // pointer, so clearing the flag keeps it from touching this, while the caller's own onClosed
    // still runs.
    _shown = false;
    *_alive = false;
    _plateClick.Reset();
    _questStates.Reset();
    _questCompletions.Reset();
    _watchedQuests = nullptr;
    // The plate sits on the UI's lower layer, which outlives this controller:
    // the next one makes its own.
    if (HudPanel* plate = _plate.Get())
        plate->Dispose();
    _plate = {};
}

// Makes the plate on first need. Null while the UI, its lower layer or the main UI package is
// missing; nothing is stored then, so the next call tries again.
HudPanel* QuestReminderIcoController::Plate()
{
    if (HudPanel* plate = _plate.Get())
        return plate;
    const GameUIController* ui = GameUIController::Instance();
    const GameAssetsController* assets = GameAssetsController::Instance();
    Core::IAssetFactory* factory = assets ? assets->MainUi().get() : nullptr;
    if (!ui || !ui->uiLowerLayer() || !factory)
        return nullptr;
    HudPanel::Look look;
    look.frame = factory->GetSprite("ui-panel", true);
    look.icon = factory->GetSprite("ui-icon-key", true);
    look.size = {240.0f, 64.0f};
    look.position = {-150.0f, -70.0f};
    look.anchor = {1.0f, 0.5f};
    HudPanel* plate = HudPanel::Create(REMINDER, *ui->uiLowerLayer(), look);
    // The whole plate is the button.
    if (auto* frame = plate->GetGameObject().GetComponent<Engine::Image>()) {
        frame->SetRaycastTarget(true);
        auto* button = plate->GetGameObject().AddComponent<Engine::Button>();
        button->SetTargetGraphic(frame);
        _plateClick = button->OnClick().Subscribe([this] { OpenPopup(); });
    }
    _plate = plate;
    return plate;
}

void QuestReminderIcoController::UpdateShownQuest()
{
    const QuestLibItem* quest = GameWindowManager::CurrentQuestToPay();
    // 0 stands for no quest.
    const std::int32_t id = quest ? quest->id : 0;
    // Plate() is asked for only while shown, so a refresh with the reminders hidden never creates
    // one.
    if (HudPanel* plate = _shown ? Plate() : nullptr) {
        plate->SetFittedText(quest ? quest->title : std::string());
        if (quest && plate->State() != PanelState::Shown && plate->State() != PanelState::Showing)
            plate->Show(nullptr);
        else if (!quest && plate->State() != PanelState::Hided)
            plate->Hide(nullptr);
    }
    // Only the log is skipped for an unchanged quest. With quest 7 hidden and then shown again,
    // the plate has already been shown above although the id is still 7.
    if (id == _shownQuestId)
        return;
    _shownQuestId = id;
    Engine::Log::Info(quest ? "the quest reminder shows " + quest->title
                            : std::string("the quest reminder shows no quest"));
}

void QuestReminderIcoController::WatchQuests()
{
    const Player* player = Player::Instance();
    QuestController* quests = player ? player->Quests.get() : nullptr;
    // The same controller with a live subscription is left alone; a different one replaces both
    // subscriptions.
    if (!quests || (quests == _watchedQuests && _questStates.IsSubscribed()))
        return;
    _watchedQuests = quests;
    _questStates = quests->OnQuestStateChanged().Subscribe([this](std::int32_t, QuestData::QuestState) {
        // The subscriptions stay after HideReminders, so this check keeps a quest event from
        // refreshing a hidden reminder.
        if (_shown)
            UpdateShownQuest();
    });
    // The last quest leaves the list without a state of its own to raise.
    _questCompletions = quests->OnQuestComplete().Subscribe([this](const QuestLibItem&, std::int32_t) {
        if (_shown)
            UpdateShownQuest();
    });
}

void QuestReminderIcoController::HideReminders()
{
    _shown = false;
    // Reads _plate directly, as Plate() would create one just to hide it.
    if (HudPanel* plate = _plate.Get(); plate && plate->State() != PanelState::Hided)
        plate->Hide(nullptr);
}

void QuestReminderIcoController::OpenPopup(std::function<void()> onClosed)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    // With no window to open, onClosed is still called, so whatever waits on it goes on.
    if (!windows) {
        if (onClosed)
            onClosed();
        return;
    }
    windows->OpenQuestWindow(
        [this, alive = _alive, onClosed = std::move(onClosed)] {
            if (*alive)
                UpdateShownQuest();
            if (onClosed)
                onClosed();
        },
        true, nullptr);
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
    WatchQuests();
    UpdateShownQuest();
}

// Only answers and records nothing, so asking doesn't use up the popup.
std::optional<std::int64_t> QuestReminderIcoController::PopupLevelOrder() const
{
    Player* player = Player::Instance();
    const QuestLibItem* quest = GameWindowManager::CurrentQuestToPay();
    if (!player || !player->Levels || !GameWindowManager::Instance() || !quest || !IsBackFromWonLevel())
        return std::nullopt;
    const std::int64_t order = player->Levels->CurrentLevelOrder();
    // One popup per level order: after one at order 12, returning with 12 still current gives
    // none, while 13 can open another.
    if (order == _popupLevelOrder)
        return std::nullopt;
    try {
        if (player->NeedPayForQuest(*quest))
            return order;
    } catch (const std::logic_error&) {
        // Not current after all: nothing to pay.
    }
    return std::nullopt;
}

// onDone must be callable: without a popup it is called unchecked.
void QuestReminderIcoController::TryShowPopupAfterWonLevel(std::function<void()> onDone)
{
    const std::optional<std::int64_t> order = PopupLevelOrder();
    if (!order) {
        onDone();
        return;
    }
    // Stored before the window opens, so asking again for this order gets no second popup.
    _popupLevelOrder = *order;
    OpenPopup(std::move(onDone));
}

} // namespace Norvellan::Game
