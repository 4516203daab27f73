#pragma once

#include "App/RoutineHost.h"
#include "CommonCore/Juggler/IPauseHandler.h"
#include "Game/Windows/OverlayTransition.h"
#include "Scene/Object.h"
#include "Tween/Sequence.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class BattlePassWinTransition;
class EventsReminderPanelsController;
class SeasonCurrencyPanel;
class UiTransition;

// The won level's screen: brings in the currency panels with the key, the
// character, the description, the title and the rewards, and starts the
// event reminders. Its hide starts the overlay's flights (OnStartHide); the
// overlay then calls HideTitles and HidePanels, and the character's hide
// clip ends the overlay's hide.
class LevelWinTransition final : public OverlayTransition, public Core::IPauseHandler {
public:
    static constexpr std::size_t REMINDERS_COUNT_WHEN_CHAR_DISABLE = 4;
    static constexpr float REMINDERS_HIDE_DELAY = 0.2f;
    static constexpr float DESCRIPTION_FIRST_FLASH = 3.0f;
    static constexpr float DESCRIPTION_FLASH_SECONDS = 2.0f;
    static constexpr float DESCRIPTION_FLASH_PAUSE = 3.0f;
    static constexpr float MONEY_EFFECT_SHIFT = -0.35f;

    // The screen's parts, as its layout binds them before the component wakes.
    struct Parts {
        UiTransition* softTransition = nullptr;
        UiTransition* hardTransition = nullptr;
        UiTransition* charTransition = nullptr;
        UiTransition* seasonRewardTransition = nullptr;
        UiTransition* rewardTransition = nullptr;
        UiTransition* rewardShineTransition = nullptr;
        UiTransition* keyTransition = nullptr;
        UiTransition* descriptionTransition = nullptr;
        UiTransition* title = nullptr;
        UiTransition* tapDescription = nullptr;
        // Makes the effect put on the coin panel, under the given parent.
        std::function<Engine::GameObject*(Engine::Transform& parent)> moneyPanelEffect;
        SeasonCurrencyPanel* seasonPanel = nullptr;
        std::vector<Engine::GameObject*> keys;
    };

    ~LevelWinTransition() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Show() override;
    void Hide() override;
    void RegisterListeners() override;
    void RemoveListeners() override;

    void SetRegularBattlePassTransition(BattlePassWinTransition* transition);
    void SetShortBattlePassTransition(BattlePassWinTransition* transition);
    BattlePassWinTransition* RegularBattlePassTransition() const { return _regularBattlePassTransition.Get(); }
    UiTransition* RegularBattlePassShineTransition() const { return _regularBattlePassShineTransition; }

    EventsReminderPanelsController* GetEventsReminderPanelsController() const { return _eventsReminderPanelsController; }
    void SetEventsReminderPanelsController(EventsReminderPanelsController* controller)
    {
        _eventsReminderPanelsController = controller;
    }

    // Fired when hiding starts; the overlay's flights start here.
    std::function<void()> OnStartHide;

    void AddCoinAddEffect();
    void HideTitles();
    void HidePanels();
    Engine::GameObject* MoneyPanelShine() const { return _moneyPanelShine; }
    bool SeasonEventIsActive() const { return _seasonEventisActive; }

    // Core::IPauseHandler
    void OnApplicationPause(bool pauseStatus) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetTransition(BattlePassWinTransition* transition, Engine::Ref<BattlePassWinTransition>& slot,
                       UiTransition*& shineSlot);
    void PrepareShow(BattlePassWinTransition* transition);
    void OnCompleteShowingBattlePassTicket(BattlePassWinTransition* transition);
    void OnCompleteShowingKey();
    void OnCompleteShowRewardIcon();
    void OnCompleteShowSoftPanel();
    void OnCompleteShowHardPanel();
    void OnComplete_ShowingDescription();
    void CompletePendingHideTween();
    Engine::RoutineHost* Routines();

    Parts _parts;
    EventsReminderPanelsController* _eventsReminderPanelsController = nullptr;
    Engine::Ref<BattlePassWinTransition> _regularBattlePassTransition;
    Engine::Ref<BattlePassWinTransition> _shortBattlePassTransition;
    UiTransition* _regularBattlePassShineTransition = nullptr;
    UiTransition* _shortBattlePassShineTransition = nullptr;
    Engine::GameObject* _moneyPanelShine = nullptr;
    bool _seasonEventisActive = false;
    bool _regularBattlePassIsActive = false;
    bool _shortBattlePassIsActive = false;
    Engine::SequencePtr _hideTween;
    std::unique_ptr<Engine::RoutineHost> _routines;
    bool _pauseHandlerAdded = false;
};

} // namespace Norvellan::Game
