#include "Game/UI/Transitions/LevelWinTransition.h"

#include "App/App.h"
#include "App/Routine.h"
#include "App/RoutineHost.h"
#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Debugging/Debug.h"
#include "Game/App.h"
#include "Game/Player/Controllers/SeasonEventController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/UI/Panels/EventsReminderPanelsController.h"
#include "Game/UI/Panels/SeasonCurrencyPanel.h"
#include "Game/UI/Transitions/BattlePassWinTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/RectTransform.h"

#include <utility>

namespace Norvellan::Game {

namespace {

bool LevelWinTransitionAlive(const std::weak_ptr<const Engine::ObjectLife>& life)
{
    const auto alive = life.lock();
    return alive && !alive->destroyed;
}

Engine::Routine LevelWinTransitionAtFrameEnd(std::weak_ptr<const Engine::ObjectLife> life, std::function<void()> step)
{
    co_yield Engine::Wait::EndOfFrame();
    if (LevelWinTransitionAlive(life))
        step();
}

Engine::Routine LevelWinTransitionDescriptionFlash(UiTransition* description)
{
    co_yield Engine::Wait::Seconds(LevelWinTransition::DESCRIPTION_FIRST_FLASH);
    for (;;) {
        description->Show("flash");
        co_yield Engine::Wait::Seconds(LevelWinTransition::DESCRIPTION_FLASH_SECONDS);
        description->Prepare("flash");
        co_yield Engine::Wait::Seconds(LevelWinTransition::DESCRIPTION_FLASH_PAUSE);
    }
}

// The frame driver's routines outlive the screen's deactivation.
void LevelWinTransitionOnDriver(Engine::Routine routine)
{
    if (Core::Juggler::IsStarted() && !Core::Juggler::IsDestroyed())
        Core::Juggler::StartCoroutine(std::move(routine));
}

} // namespace

LevelWinTransition::~LevelWinTransition()
{
    if (_pauseHandlerAdded)
        Core::Juggler::RemovePauseHandler(this);
}

void LevelWinTransition::Awake()
{
    Core::Juggler::AddPauseHandler(this);
    _pauseHandlerAdded = true;
    OverlayTransition::Awake();
}

void LevelWinTransition::OnDisable()
{
    if (_routines)
        _routines->StopAllRoutines();
}

Engine::RoutineHost* LevelWinTransition::Routines()
{
    if (!_routines)
        if (Engine::App* app = Engine::App::Instance())
            _routines = std::make_unique<Engine::RoutineHost>(app->Routines());
    return _routines.get();
}

void LevelWinTransition::RegisterListeners()
{
    if (_parts.keyTransition)
        _parts.keyTransition->OnCompleteShowing = [this] { OnCompleteShowingKey(); };
    if (_parts.hardTransition)
        _parts.hardTransition->OnCompleteShowing = [this] { OnCompleteShowHardPanel(); };
    if (_parts.rewardTransition)
        _parts.rewardTransition->OnCompleteShowing = [this] { OnCompleteShowRewardIcon(); };
    if (_parts.descriptionTransition)
        _parts.descriptionTransition->OnCompleteShowing = [this] { OnComplete_ShowingDescription(); };
    if (_parts.charTransition)
        _parts.charTransition->OnCompleteHiding = [this] { OnCompleteHide(); };
    if (_parts.title)
        _parts.title->Hide("Hide");
    if (_parts.tapDescription)
        _parts.tapDescription->Show("Hide");
}

void LevelWinTransition::RemoveListeners()
{
    if (_parts.hardTransition)
        _parts.hardTransition->OnCompleteShowing = nullptr;
    if (_parts.rewardTransition)
        _parts.rewardTransition->OnCompleteShowing = nullptr;
    if (_parts.charTransition)
        _parts.charTransition->OnCompleteHiding = nullptr;
    if (_parts.keyTransition)
        _parts.keyTransition->OnCompleteShowing = nullptr;
    if (_parts.descriptionTransition)
        _parts.descriptionTransition->OnCompleteShowing = nullptr;
    _routines.reset();
}

void LevelWinTransition::Show()
{
    // Each show watches the key again, so a reused screen plays it the same way.
    if (_parts.keyTransition)
        _parts.keyTransition->OnCompleteShowing = [this] { OnCompleteShowingKey(); };
    if (_parts.softTransition)
        _parts.softTransition->OnCompleteShowing = [this] { OnCompleteShowSoftPanel(); };

    Player* player = Player::Instance();
    SeasonEventController* seasonEvent = player ? player->SeasonEvent() : nullptr;
    _seasonEventisActive = seasonEvent && seasonEvent->IsReadyToShow();
    // No battle pass runs in this build: its parts show only once one is bound and ready.
    _regularBattlePassIsActive = false;
    _shortBattlePassIsActive = false;
    if (_seasonEventisActive && !_parts.seasonPanel)
        _parts.seasonPanel = GetGameObject().GetComponentInChildren<SeasonCurrencyPanel>(true);

    if (Match3Scene* scene = Match3Scene::Instance())
        scene->PlayLevelClip("victory_character", 1.0f, false, Core::AudioController::EType::Sound);
    if (App* app = App::Instance())
        Core::AudioController::PlayClip(app, "victory_background", 0.7f, true, Core::AudioController::EType::Music);

    if (_parts.descriptionTransition)
        _parts.descriptionTransition->GetGameObject().SetActive(true);
    Core::Debug::Log("LevelWinTransition. Show. Key offIdle");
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

    const auto life = LifeToken();
    LevelWinTransitionOnDriver(LevelWinTransitionAtFrameEnd(life, [this] {
        if (_parts.title)
            _parts.title->GetGameObject().SetActive(true);
    }));
    LevelWinTransitionOnDriver(LevelWinTransitionAtFrameEnd(life, [this] {
        if (!_eventsReminderPanelsController)
            return;
        if (_parts.charTransition && _parts.charTransition->CharArt())
            _parts.charTransition->CharArt()->SetActive(_eventsReminderPanelsController->Count() <=
                                                         REMINDERS_COUNT_WHEN_CHAR_DISABLE);
        _eventsReminderPanelsController->Show();
    }));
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

void LevelWinTransition::OnCompleteShowHardPanel()
{
    if (_parts.rewardTransition)
        _parts.rewardTransition->Show("Show");
    if (_seasonEventisActive && _parts.seasonRewardTransition)
        _parts.seasonRewardTransition->Show("Show");
    if (_regularBattlePassIsActive && _regularBattlePassTransition.IsAlive())
        _regularBattlePassTransition->Show("Show");
    if (_shortBattlePassIsActive && _shortBattlePassTransition.IsAlive())
        _shortBattlePassTransition->Show("Show");
}

void LevelWinTransition::OnCompleteShowRewardIcon()
{
    if (_parts.rewardShineTransition)
        _parts.rewardShineTransition->Show("Show");
}

void LevelWinTransition::OnComplete_ShowingDescription()
{
    if (Engine::RoutineHost* routines = Routines())
        routines->StartRoutine(LevelWinTransitionDescriptionFlash(_parts.descriptionTransition));
}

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
    CompletePendingHideTween();
    _hideTween = Engine::Tweens::DelayedCall(REMINDERS_HIDE_DELAY, [this] {
        if (_eventsReminderPanelsController)
            _eventsReminderPanelsController->Hide();
    }, true);
    if (const auto onStartHide = OnStartHide)
        onStartHide();
}

void LevelWinTransition::OnApplicationPause(bool)
{
    CompletePendingHideTween();
}

void LevelWinTransition::AddCoinAddEffect()
{
    Core::Debug::Log("LevelWinTransition. AddCoinAddEffect");
    if (!_parts.moneyPanelEffect || !_parts.hardTransition)
        return;
    _moneyPanelShine = _parts.moneyPanelEffect(GetTransform());
    if (!_moneyPanelShine)
        return;
    Engine::Transform& panel = _parts.hardTransition->GetTransform();
    float width = 0.0f;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&panel))
        width = rect->GetRect().width;
    Engine::Vector3 position = panel.LocalPosition();
    position.x += MONEY_EFFECT_SHIFT * width;
    _moneyPanelShine->GetTransform().SetLocalPosition(position);
}

void LevelWinTransition::HideTitles()
{
    if (_parts.title)
        _parts.title->Hide("Hide");
    if (_parts.tapDescription)
        _parts.tapDescription->Hide("Hide");
}

void LevelWinTransition::HidePanels()
{
    Core::Debug::Log("LevelWinTransition. HidePanels");
    Core::AudioController::StopMusic(false);
    if (_parts.softTransition)
        _parts.softTransition->Hide("Hide");
    if (_parts.hardTransition)
        _parts.hardTransition->Hide("Hide");
    if (_seasonEventisActive && _parts.seasonPanel)
        _parts.seasonPanel->Hide(nullptr);
    HideTitles();
    for (Engine::GameObject* key : std::exchange(_parts.keys, {})) {
        if (!key)
            continue;
        if (auto* transition = key->GetComponent<UiTransition>())
            transition->OnCompleteHidingWithTransition = nullptr;
        Engine::Object::Destroy(key);
    }
    if (Engine::GameObject* shine = std::exchange(_moneyPanelShine, nullptr))
        Engine::Object::Destroy(shine);
    // Last: its hide clip ends the overlay's hide, which may happen at once.
    if (_parts.charTransition)
        _parts.charTransition->Hide("Hide");
}

void LevelWinTransition::SetRegularBattlePassTransition(BattlePassWinTransition* transition)
{
    SetTransition(transition, _regularBattlePassTransition, _regularBattlePassShineTransition);
}

void LevelWinTransition::SetShortBattlePassTransition(BattlePassWinTransition* transition)
{
    SetTransition(transition, _shortBattlePassTransition, _shortBattlePassShineTransition);
}

void LevelWinTransition::SetTransition(BattlePassWinTransition* transition, Engine::Ref<BattlePassWinTransition>& slot,
                                       UiTransition*& shineSlot)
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

void LevelWinTransition::PrepareShow(BattlePassWinTransition* transition)
{
    transition->OnCompleteShowing = [this, transition, life = transition->LifeToken()] {
        if (LevelWinTransitionAlive(life))
            OnCompleteShowingBattlePassTicket(transition);
    };
    transition->GetGameObject().SetActive(true);
    transition->Show("Show");
}

void LevelWinTransition::OnCompleteShowingBattlePassTicket(BattlePassWinTransition* transition)
{
    transition->GetGameObject().SetActive(true);
    transition->Show("Show");
    transition->OnCompleteShowing = nullptr;
}

} // namespace Norvellan::Game
