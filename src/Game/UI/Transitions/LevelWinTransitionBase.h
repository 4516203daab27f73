#pragma once

#include "App/RoutineHost.h"
#include "Game/UI/Transitions/OverlayTransition.h"
#include "Scene/Object.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class BattlePassWinTransition;
class EventsReminderPanelsController;
class SeasonCurrencyPanel;
class UiTransition;

// What the won level's screens have in common: the coin panel, the
// character, the description with its recurring flash, the title with its
// tap hint, the reward icon with its shine, the season reward, the bound
// battle pass parts and the event reminders. The overlay that conducts the
// hide calls AddCoinAddEffect, HideTitles and HidePanels; the character's
// hide clip ends the overlay's hide.
class LevelWinTransitionBase : public OverlayTransition {
public:
    static constexpr std::size_t REMINDERS_COUNT_WHEN_CHAR_DISABLE = 4;
    static constexpr float DESCRIPTION_FIRST_FLASH = 3.0f;
    static constexpr float DESCRIPTION_FLASH_SECONDS = 2.0f;
    static constexpr float DESCRIPTION_FLASH_PAUSE = 3.0f;
    static constexpr float MONEY_EFFECT_SHIFT = -0.35f;

    // The parts both screens have, as their layouts bind them before the component wakes.
    struct ScreenParts {
        UiTransition* hardTransition = nullptr;
        UiTransition* charTransition = nullptr;
        UiTransition* seasonRewardTransition = nullptr;
        UiTransition* rewardTransition = nullptr;
        UiTransition* rewardShineTransition = nullptr;
        UiTransition* descriptionTransition = nullptr;
        UiTransition* title = nullptr;
        UiTransition* tapDescription = nullptr;
        // Makes the effect put on the coin panel, under the given parent.
        std::function<Engine::GameObject*(Engine::Transform& parent)> moneyPanelEffect;
        SeasonCurrencyPanel* seasonPanel = nullptr;
    };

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
    virtual void HidePanels() = 0;
    Engine::GameObject* MoneyPanelShine() const { return _moneyPanelShine; }
    bool SeasonEventIsActive() const { return _seasonEventisActive; }

protected:
    virtual ScreenParts& Screen() = 0;
    // The class name its log lines start with.
    virtual const char* LogName() const = 0;

    void OnDisable() override;

    // The screen's own subscriptions, for the life of the component.
    void RegisterScreenListeners();
    void RemoveScreenListeners();
    void PlayVictorySounds();
    // The season reward only where the level allows it; the passes once one is ready.
    void ComputeActiveFlags(bool seasonAllowed);
    virtual void OnCompleteShowHardPanel();
    // The reward, the season reward and the bound passes that are active.
    void ShowRewards();
    // The reward and its shine, which no panel takes down with it.
    void HideRewardIcon();
    // The character's picture stays at up to four reminders; then the reminders show.
    void ShowReminders();
    // At the end of the frame the title's object comes on.
    void StartTitle();
    // On the frame driver, at the end of this frame, while the component lives.
    void AtFrameEnd(std::function<void()> step);
    void DestroyMoneyPanelShine();
    void FireStartHide();
    Engine::RoutineHost* Routines();

    EventsReminderPanelsController* _eventsReminderPanelsController = nullptr;
    bool _seasonEventisActive = false;
    bool _regularBattlePassIsActive = false;
    bool _shortBattlePassIsActive = false;

private:
    void SetTransition(BattlePassWinTransition* transition, Engine::Ref<BattlePassWinTransition>& slot,
                       UiTransition*& shineSlot);
    void PrepareShow(BattlePassWinTransition* transition);
    void OnCompleteShowingBattlePassTicket(BattlePassWinTransition* transition);
    void OnCompleteShowRewardIcon();
    void OnComplete_ShowingDescription();

    Engine::Ref<BattlePassWinTransition> _regularBattlePassTransition;
    Engine::Ref<BattlePassWinTransition> _shortBattlePassTransition;
    UiTransition* _regularBattlePassShineTransition = nullptr;
    UiTransition* _shortBattlePassShineTransition = nullptr;
    Engine::GameObject* _moneyPanelShine = nullptr;
    std::unique_ptr<Engine::RoutineHost> _routines;
};

} // namespace Norvellan::Game
