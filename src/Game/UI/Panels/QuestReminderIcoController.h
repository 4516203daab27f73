#pragma once

#include "Core/EventSubscription.h"
#include "Game/Scenes/Match3/LiveInstance.h"
#include "Scene/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Engine {
class RectTransform;
class SceneCamera;
} // namespace Engine

namespace Norvellan::Game {

class HudPanel;
class QuestController;

// Reminds the player of the current quest on the location: a plate with the
// key and the quest's title, which opens the quest popup. Back from a won
// level the location's window chain opens the popup through it once, so the
// keys just earned can pay it. The location of this build has no quest
// decors to float icons over.
class QuestReminderIcoController : public LiveInstance<QuestReminderIcoController> {
public:
    QuestReminderIcoController() = default;

    void TryShowQuestReminders();
    // Back from a won level, once for it, the popup of a quest the player
    // can pay; onDone when it has closed, or at once when there is none.
    // A step of the window chain, so that the chain's overlays and unqueued
    // windows of that level come before it rather than over it.
    void TryShowPopupAfterWonLevel(std::function<void()> onDone);
    void HideReminders();
    void Dispose();

    bool RemindersShown() const { return _shown; }
    // The quest the reminder shows; 0 for none.
    std::int32_t ShownQuestId() const { return _shownQuestId; }
    static constexpr const char* REMINDER = "QuestReminder";

private:
    void UpdateShownQuest();
    // The plate on the location HUD's layer, made on the first show.
    HudPanel* Plate();
    // onClosed, if any, once the popup has closed.
    void OpenPopup(std::function<void()> onClosed = nullptr);
    bool IsBackFromWonLevel() const;
    // The won level's order when its popup should open now: a quest the
    // player can pay, not yet offered after this level.
    std::optional<std::int64_t> PopupLevelOrder() const;
    // A paid quest completes over the next frames, after its popup has
    // closed: the plate follows the quests' states to name the next one,
    // and their completions to hide once the last is done.
    void WatchQuests();

    bool _shown = false;
    std::int32_t _shownQuestId = 0;
    // The level order the popup last opened at: once per won level.
    std::int64_t _popupLevelOrder = -1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::Ref<HudPanel> _plate;
    Engine::EventSubscription _plateClick;
    QuestController* _watchedQuests = nullptr;
    Engine::EventSubscription _questStates;
    Engine::EventSubscription _questCompletions;

public:
    // The layer and cameras icons over the location's decor will use.
    void Load(Engine::RectTransform* layer, Engine::SceneCamera* uiCamera, Engine::SceneCamera* mainCamera)
    {
        _layer = layer;
        _uiCamera = uiCamera;
        _mainCamera = mainCamera;
    }
    Engine::SceneCamera* MainCamera() const { return _mainCamera; }

private:
    Engine::RectTransform* _layer = nullptr;
    Engine::SceneCamera* _uiCamera = nullptr;
    Engine::SceneCamera* _mainCamera = nullptr;
};

} // namespace Norvellan::Game
