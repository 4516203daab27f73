/*
 * Runs the won level's screen from entry to exit. Show sets the completion callbacks and the
 * active flags, then starts the parts: the soft panel's completion moves the key from offIdle to
 * Show, the key's own completion moves it on to Idle, and the hard panel's completion brings in
 * the rewards. Hide drops the key and soft panel callbacks, schedules the reminders' hide and
 * fires OnStartHide. The panels themselves leave in HidePanels, where the character's hide clip is
 * the last step.
 */
#include "Game/UI/Transitions/LevelWinTransition.h"

#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Game/UI/Panels/EventsReminderPanelsController.h"
#include "Game/UI/Panels/SeasonCurrencyPanel.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Scene/GameObject.h"
#include "Tween/Tweens.h"

#include <utility>

namespace Norvellan::Game {

LevelWinTransition::~LevelWinTransition()
{
    // The flag is set in Awake, so a screen that never woke does not remove a handler it never
    // added.
    if (_pauseHandlerAdded)
        Core::Juggler::RemovePauseHandler(this);
    // The reminders' delayed hide holds this screen: a restart may take it
    // down within the delay.
    if (_hideTween)
        _hideTween->Kill();
}

void LevelWinTransition::Awake()
{
    Core::Juggler::AddPauseHandler(this);
    _pauseHandlerAdded = true;
    // The inherited Awake calls RegisterListeners, which lands in the override below, so the parts
    // must be bound by now.
    LevelWinTransitionBase::Awake();
}

void LevelWinTransition::RegisterListeners()
{
    if (_parts.keyTransition)
        _parts.keyTransition->OnCompleteShowing = [this] { OnCompleteShowingKey(); };
    RegisterScreenListeners();
}

void LevelWinTransition::RemoveListeners()
{
    if (_parts.keyTransition)
        _parts.keyTransition->OnCompleteShowing = nullptr;
    RemoveScreenListeners();
}

void LevelWinTransition::Show()
{
    // Each show watches the key again, so a reused screen plays it the same way.
    if (_parts.keyTransition)
        _parts.keyTransition->OnCompleteShowing = [this] { OnCompleteShowingKey(); };
    if (_parts.softTransition)
        _parts.softTransition->OnCompleteShowing = [this] { OnCompleteShowSoftPanel(); };

    // Has to come before the hard panel's completion below, which runs ShowRewards within the call
    // and reads these flags.
    ComputeActiveFlags(true);
    if (_seasonEventisActive && !_parts.seasonPanel)
        _parts.seasonPanel = GetGameObject().GetComponentInChildren<SeasonCurrencyPanel>(true);
    PlayVictorySounds();

    if (_parts.descriptionTransition)
        _parts.descriptionTransition->GetGameObject().SetActive(true);
    Core::Debug::Log("LevelWinTransition. Show. Key offIdle");
    // offIdle goes before the soft panel's block, which completes at once and puts the key in
    // Show. The other way round, offIdle would replace Show.
    if (_parts.keyTransition)
        _parts.keyTransition->Show("offIdle");
    if (_parts.softTransition) {
        _parts.softTransition->Show("Show");
        // The soft panel counts as shown without waiting for its clip.
        _parts.softTransition->OnCompleteShow();
    }
    if (_parts.charTransition)
        _parts.charTransition->Show("Show");
    if (_parts.descriptionTransition)
        _parts.descriptionTransition->Show("Show");
    if (_parts.hardTransition) {
        _parts.hardTransition->Show("Show");
        _parts.hardTransition->OnCompleteShow();
    }
    if (_parts.title)
        _parts.title->Show("Show");
    if (_parts.tapDescription)
        _parts.tapDescription->Show("Show");

    StartTitle();
    AtFrameEnd([this] { ShowReminders(); });
}

void LevelWinTransition::OnCompleteShowingKey()
{
    Core::Debug::Log("LevelWinTransition. OnCompleteShowingKey. Key Idle");
    _parts.keyTransition->Show("Idle");
}

void LevelWinTransition::OnCompleteShowSoftPanel()
{
    Core::Debug::Log("LevelWinTransition. OnCompleteShowSoftPanel. Key Show");
    if (_parts.keyTransition)
        _parts.keyTransition->Show("Show");
}

// Runs a waiting reminders' hide now instead of after its delay, unlike the destructor, whose
// plain Kill drops it. The member is emptied first, so nothing reached from the tween's callback
// finds it again.
void LevelWinTransition::CompletePendingHideTween()
{
    if (Engine::SequencePtr tween = std::exchange(_hideTween, nullptr))
        tween->Kill(true);
}

void LevelWinTransition::Hide()
{
    Core::Debug::Log("LevelWinTransition. Hide");
    if (_parts.keyTransition)
        _parts.keyTransition->OnCompleteShowing = nullptr;
    if (_parts.softTransition)
        _parts.softTransition->OnCompleteShowing = nullptr;
    // A hide left over from an earlier call is finished first, so one delayed call at most is
    // held.
    CompletePendingHideTween();
    _hideTween = Engine::Tweens::DelayedCall(REMINDERS_HIDE_DELAY, [this] {
        if (_eventsReminderPanelsController)
            _eventsReminderPanelsController->Hide();
    }, true);
    FireStartHide();
}

// The argument is ignored: pausing and resuming both bring the pending hide forward.
void LevelWinTransition::OnApplicationPause(bool)
{
    CompletePendingHideTween();
}

void LevelWinTransition::HidePanels()
{
    Core::Debug::Log("LevelWinTransition. HidePanels");
    Core::AudioController::StopMusic(false);
    if (_parts.softTransition)
        _parts.softTransition->Hide("Hide");
    if (_parts.hardTransition)
        _parts.hardTransition->Hide("Hide");
    HideRewardIcon();
    if (_seasonEventisActive && _parts.seasonPanel)
        _parts.seasonPanel->Hide(nullptr);
    HideTitles();
    // Taking the list out leaves it empty, so a second call has no keys to destroy. Each key loses
    // its hide callback before it goes.
    for (Engine::GameObject* key : std::exchange(_parts.keys, {})) {
        if (!key)
            continue;
        if (auto* transition = key->GetComponent<UiTransition>())
            transition->OnCompleteHidingWithTransition = nullptr;
        Engine::Object::Destroy(key);
    }
    DestroyMoneyPanelShine();
    // Last: its hide clip ends the overlay's hide, which may happen at once.
    if (_parts.charTransition)
        _parts.charTransition->Hide("Hide");
}

} // namespace Norvellan::Game
