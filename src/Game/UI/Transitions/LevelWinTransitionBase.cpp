/*
 * Holds the steps the won level's screens share, working on the parts the derived class hands out
 * through Screen(), where a null part is skipped. Completion callbacks chain them: the hard
 * panel's leads to the rewards, the reward's to its shine, the description's to a repeating flash,
 * and the character's hide to the overlay's own completion. ComputeActiveFlags must run before
 * ShowRewards, which reads its flags. Delayed work runs in two places: the flash on the screen's
 * own routine host, which stops when the screen is disabled, and end-of-frame steps on the
 * Juggler, guarded by a life token.
 */
#include "Game/UI/Transitions/LevelWinTransitionBase.h"

#include "App/App.h"
#include "App/Routine.h"
#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Game/App.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/SeasonEventController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/UI/Panels/EventsReminderPanelsController.h"
#include "Game/UI/Transitions/BattlePassWinTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/RectTransform.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

// False both when the token has expired and when the object is marked destroyed but its token is
// still held somewhere.
bool LevelWinTransitionBaseAlive(const std::weak_ptr<const Engine::ObjectLife>& life)
{
    const auto alive = life.lock();
    return alive && !alive->destroyed;
}

// Both arguments are taken by value because the routine resumes after its caller has returned. The
// life check comes after the wait, right before the step, since the component may go during the
// frame.
Engine::Routine LevelWinTransitionBaseAtFrameEnd(std::weak_ptr<const Engine::ObjectLife> life,
                                                 std::function<void()> step)
{
    co_yield Engine::Wait::EndOfFrame();
    if (LevelWinTransitionBaseAlive(life))
        step();
}

// With the current constants the flash starts at 3 s, holds 2 s, then rests 3 s on its first
// frame, so it repeats at 3, 8, 13 s and so on. The loop has no end of its own; it runs until its
// host stops it.
Engine::Routine LevelWinTransitionBaseDescriptionFlash(UiTransition* description)
{
    co_yield Engine::Wait::Seconds(LevelWinTransitionBase::DESCRIPTION_FIRST_FLASH);
    for (;;) {
        description->Show("flash");
        co_yield Engine::Wait::Seconds(LevelWinTransitionBase::DESCRIPTION_FLASH_SECONDS);
        description->Prepare("flash");
        co_yield Engine::Wait::Seconds(LevelWinTransitionBase::DESCRIPTION_FLASH_PAUSE);
    }
}

} // namespace

void LevelWinTransitionBase::OnDisable()
{
    // The host itself is kept, so a screen enabled again can start new routines on it.
    if (_routines)
        _routines->StopAllRoutines();
}

// Creates the host on first use. The result is null while there is no engine app, so callers have
// to check it.
Engine::RoutineHost* LevelWinTransitionBase::Routines()
{
    if (!_routines)
        if (Engine::App* app = Engine::App::Instance())
            _routines = std::make_unique<Engine::RoutineHost>(app->Routines());
    return _routines.get();
}

// The callbacks capture this raw, so RemoveScreenListeners has to clear them before the component
// goes. The title and the tap hint start out in their Hide state and wait there for the screen's
// show.
void LevelWinTransitionBase::RegisterScreenListeners()
{
    ScreenParts& parts = Screen();
    if (parts.hardTransition)
        parts.hardTransition->OnCompleteShowing = [this] { OnCompleteShowHardPanel(); };
    if (parts.rewardTransition)
        parts.rewardTransition->OnCompleteShowing = [this] { OnCompleteShowRewardIcon(); };
    if (parts.descriptionTransition)
        parts.descriptionTransition->OnCompleteShowing = [this] { OnComplete_ShowingDescription(); };
    if (parts.charTransition)
        parts.charTransition->OnCompleteHiding = [this] { OnCompleteHide(); };
    if (parts.title)
        parts.title->Hide("Hide");
    if (parts.tapDescription)
        parts.tapDescription->Show("Hide");
}

void LevelWinTransitionBase::RemoveScreenListeners()
{
    ScreenParts& parts = Screen();
    if (parts.hardTransition)
        parts.hardTransition->OnCompleteShowing = nullptr;
    if (parts.rewardTransition)
        parts.rewardTransition->OnCompleteShowing = nullptr;
    if (parts.charTransition)
        parts.charTransition->OnCompleteHiding = nullptr;
    if (parts.descriptionTransition)
        parts.descriptionTransition->OnCompleteShowing = nullptr;
    // Drops the flash's host along with the callbacks; Routines() would make a new one if asked
    // again.
    _routines.reset();
}

void LevelWinTransitionBase::PlayVictorySounds()
{
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->PlayLevelClip("victory_character", 1.0f, false, Core::AudioController::EType::Sound);
    if (App* app = App::Instance())
        Core::AudioController::PlayClip(app, "victory_background", 0.7f, true, Core::AudioController::EType::Music);
}

// Takes a snapshot: a battle pass part bound after this call leaves its flag as it was until the
// next call. Such a part still appears, because SetTransition plays it on binding. With no player
// all three flags come out false.
void LevelWinTransitionBase::ComputeActiveFlags(bool seasonAllowed)
{
    Player* player = Player::Instance();
    SeasonEventController* seasonEvent = player ? player->SeasonEvent() : nullptr;
    _seasonEventisActive = seasonAllowed && seasonEvent && seasonEvent->IsReadyToShow();
    // A pass's part shows once one is bound and the pass is active.
    const BattlePassController* passes = player ? player->BattlePassController.get() : nullptr;
    const BattlePass* regular = passes ? passes->RegularBattlePass() : nullptr;
    const BattlePass* shortPass = passes ? passes->ShortBattlePass() : nullptr;
    _regularBattlePassIsActive = regular && regular->IsActive() && _regularBattlePassTransition.IsAlive();
    _shortBattlePassIsActive = shortPass && shortPass->IsActive() && _shortBattlePassTransition.IsAlive();
}

void LevelWinTransitionBase::OnCompleteShowHardPanel() { ShowRewards(); }

void LevelWinTransitionBase::ShowRewards()
{
    ScreenParts& parts = Screen();
    if (parts.rewardTransition)
        parts.rewardTransition->Show("Show");
    if (_seasonEventisActive && parts.seasonRewardTransition)
        parts.seasonRewardTransition->Show("Show");
    // The flag may be older than the part, so the part is checked again in case it was destroyed
    // since the flags were computed.
    if (_regularBattlePassIsActive && _regularBattlePassTransition.IsAlive())
        _regularBattlePassTransition->Show("Show");
    if (_shortBattlePassIsActive && _shortBattlePassTransition.IsAlive())
        _shortBattlePassTransition->Show("Show");
}

void LevelWinTransitionBase::HideRewardIcon()
{
    // Left up, they would stand alone over the board while the dimmer fades.
    ScreenParts& parts = Screen();
    for (UiTransition* part : {parts.rewardTransition, parts.rewardShineTransition})
        if (part)
            part->Hide("Hide");
}

void LevelWinTransitionBase::OnCompleteShowRewardIcon()
{
    if (UiTransition* shine = Screen().rewardShineTransition)
        shine->Show("Show");
}

// Reached through the description's own callback, so the description is there to be flashed.
void LevelWinTransitionBase::OnComplete_ShowingDescription()
{
    if (Engine::RoutineHost* routines = Routines())
        routines->StartRoutine(LevelWinTransitionBaseDescriptionFlash(Screen().descriptionTransition));
}

void LevelWinTransitionBase::ShowReminders()
{
    // Without a controller the character's picture is left as it is too.
    if (!_eventsReminderPanelsController)
        return;
    // Only the picture goes: the character's hide clip must still end the overlay's hide.
    if (UiTransition* character = Screen().charTransition; character && character->CharArt())
        character->CharArt()->SetActive(_eventsReminderPanelsController->Count() <= REMINDERS_COUNT_WHEN_CHAR_DISABLE);
    _eventsReminderPanelsController->Show();
}

// The step may capture this: the life token is checked before it runs, and the step is dropped if
// the component has gone. It is also dropped, without a log line, when the Juggler is not running.
void LevelWinTransitionBase::AtFrameEnd(std::function<void()> step)
{
    // The frame driver's routines outlive the screen's deactivation.
    if (Core::Juggler::IsStarted() && !Core::Juggler::IsDestroyed())
        Core::Juggler::StartCoroutine(LevelWinTransitionBaseAtFrameEnd(LifeToken(), std::move(step)));
}

void LevelWinTransitionBase::StartTitle()
{
    AtFrameEnd([this] {
        if (UiTransition* title = Screen().title)
            title->GetGameObject().SetActive(true);
    });
}

// Called from a copy, so the callback may replace or clear OnStartHide while it runs.
void LevelWinTransitionBase::FireStartHide()
{
    if (const auto onStartHide = OnStartHide)
        onStartHide();
}

// Does nothing without both an effect factory and a coin panel, and stops if the factory returns
// null. The shine is made under this screen's transform and kept until DestroyMoneyPanelShine.
void LevelWinTransitionBase::AddCoinAddEffect()
{
    Core::Debug::Log(std::string(LogName()) + ". AddCoinAddEffect");
    ScreenParts& parts = Screen();
    if (!parts.moneyPanelEffect || !parts.hardTransition)
        return;
    _moneyPanelShine = parts.moneyPanelEffect(GetTransform());
    if (!_moneyPanelShine)
        return;
    Engine::Transform& panel = parts.hardTransition->GetTransform();
    float width = 0.0f;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&panel))
        width = rect->GetRect().width;
    Engine::Vector3 position = panel.LocalPosition();
    // The shift is a share of the panel's width, to the left: a panel at x 100 and 400 wide puts
    // the shine at 100 - 0.35 * 400 = -40. A panel without a RectTransform counts as width 0 and
    // gets no shift.
    position.x += MONEY_EFFECT_SHIFT * width;
    _moneyPanelShine->GetTransform().SetLocalPosition(position);
}

void LevelWinTransitionBase::HideTitles()
{
    ScreenParts& parts = Screen();
    if (parts.title)
        parts.title->Hide("Hide");
    if (parts.tapDescription)
        parts.tapDescription->Hide("Hide");
}

// The pointer is cleared as the object is destroyed, so a repeated call does nothing and
// MoneyPanelShine() returns null afterwards.
void LevelWinTransitionBase::DestroyMoneyPanelShine()
{
    if (Engine::GameObject* shine = std::exchange(_moneyPanelShine, nullptr))
        Engine::Object::Destroy(shine);
}

void LevelWinTransitionBase::SetRegularBattlePassTransition(BattlePassWinTransition* transition)
{
    SetTransition(transition, _regularBattlePassTransition, _regularBattlePassShineTransition);
}

void LevelWinTransitionBase::SetShortBattlePassTransition(BattlePassWinTransition* transition)
{
    SetTransition(transition, _shortBattlePassTransition, _shortBattlePassShineTransition);
}

// The first live part wins: while the slot's part is alive, another binding is ignored, null
// included. Once it is gone, a new part takes the slot, and null empties both the slot and the
// shine. A missing shine is only logged; the part plays all the same.
void LevelWinTransitionBase::SetTransition(BattlePassWinTransition* transition,
                                           Engine::Ref<BattlePassWinTransition>& slot, UiTransition*& shineSlot)
{
    if (slot.IsAlive())
        return;
    slot = transition;
    shineSlot = transition ? transition->shineTransition : nullptr;
    if (!transition)
        return;
    if (!shineSlot)
        Core::Debug::LogError("shineTransition is not set in bundle");
    PrepareShow(transition);
}

// Plays the part for the first time; when that play completes, the callback plays it once more.
// The callback is set before Show so that the completion cannot be missed.
void LevelWinTransitionBase::PrepareShow(BattlePassWinTransition* transition)
{
    transition->OnCompleteShowing = [this, transition, life = transition->LifeToken()] {
        if (LevelWinTransitionBaseAlive(life))
            OnCompleteShowingBattlePassTicket(transition);
    };
    transition->GetGameObject().SetActive(true);
    transition->Show("Show");
}

void LevelWinTransitionBase::OnCompleteShowingBattlePassTicket(BattlePassWinTransition* transition)
{
    transition->GetGameObject().SetActive(true);
    transition->Show("Show");
    // Ends the chain after the second play. Left in place, the callback would start the part again
    // at each completion, without end.
    transition->OnCompleteShowing = nullptr;
}

} // namespace Norvellan::Game
