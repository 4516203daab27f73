/*
 * Runs the won event level's screen over the parts bound through SetParts, most of which are
 * checked for null before use. Show starts the panels, the title and the reminders, while the
 * rewards wait for OnCompleteShowHardPanel. Leaving takes two steps: Hide signals its start and
 * drops the reminders, and HidePanels stops the music and plays the parts' hide clips.
 */
#include "Game/UI/Transitions/EventLevelWinTransition.h"

#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Debugging/Debug.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/UI/Panels/EventsReminderPanelsController.h"
#include "Game/UI/Panels/SeasonCurrencyPanel.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Scene/GameObject.h"

namespace Norvellan::Game {

void EventLevelWinTransition::RegisterListeners() { RegisterScreenListeners(); }

void EventLevelWinTransition::RemoveListeners() { RemoveScreenListeners(); }

// A type given through SetLevelType wins over the scene's level. With no type, scene or target
// level the result is false, and Show then treats the level as not hardcore.
bool EventLevelWinTransition::IsHardcoreLevel() const
{
    if (_levelType)
        return *_levelType == LevelType::Hardcore;
    const Match3Scene* scene = Match3Scene::Instance();
    const LevelLibItem* level = scene ? scene->TargetLevelLibItem() : nullptr;
    return level && level->Type() == LevelType::Hardcore;
}

void EventLevelWinTransition::Show()
{
    PlayVictorySounds();
    ComputeActiveFlags(!IsHardcoreLevel());
    // Switched on before the loop below calls its Show, so the clip starts on an active object.
    if (_parts.descriptionTransition)
        _parts.descriptionTransition->GetGameObject().SetActive(true);
    // The hard panel's completion is left to its clip: the rewards follow its end.
    for (UiTransition* part : {_parts.charTransition, _parts.moneyTransition, _parts.descriptionTransition,
                               _parts.hardTransition, _parts.title, _parts.tapDescription})
        if (part)
            part->Show("Show");
    StartTitle();
    if (_parts.wrennaTransition)
        _parts.wrennaTransition->Show("Show");
    ShowReminders();
}

void EventLevelWinTransition::OnCompleteShowHardPanel()
{
    ShowRewards();
    if (_lightbulbRewardTransition)
        _lightbulbRewardTransition->Show("Show");
}

void EventLevelWinTransition::Hide()
{
    Core::Debug::Log("EventLevelWinTransition. Hide");
    FireStartHide();
    if (_eventsReminderPanelsController)
        _eventsReminderPanelsController->Hide();
}

void EventLevelWinTransition::HidePanels()
{
    Core::AudioController::StopMusic(false);
    // The lightbulb reward belongs here although OnCompleteShowHardPanel, not Show, brings it in.
    for (UiTransition* part : {_parts.hardTransition, _parts.moneyTransition, _lightbulbRewardTransition})
        if (part)
            part->Hide("Hide");
    HideRewardIcon();
    if (_seasonEventisActive) {
        if (_parts.seasonRewardTransition)
            _parts.seasonRewardTransition->Hide("off");
        if (_parts.seasonPanel)
            _parts.seasonPanel->Hide(nullptr);
    }
    HideTitles();
    DestroyMoneyPanelShine();
    // Last: its hide clip ends the overlay's hide, which may happen at once.
    if (_parts.charTransition)
        _parts.charTransition->Hide("Hide");
}

} // namespace Norvellan::Game
