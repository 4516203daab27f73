/*
 * Runs tutorial chains over a table of steps. Entry points match a game event against the steps'
 * triggers, and the chosen step is shown at once or held in a single waiting slot until its
 * interface elements or the board are ready. ShowStep makes it current and drives the presenter,
 * board darkening, tap handler and timeout. EndCurrentStep records it in the player's data, clears
 * the screen and moves to a successor or closes the play. An ended step stays current while its
 * successor waits, so a current step is not proof that something is on screen.
 */
#include "Game/Tutorial/TutorialController.h"

#include "CommonCore/Debugging/DOVirtualDbg.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Ftue/FtueLogController.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/QuestChapterLibrary.h"
#include "Game/Library/Catalogues/TutorialLibrary.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerMatch3Link.h"
#include "Game/Scenes/Location/Camera/CameraController.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Scenes/Location/QuillmereScene.h"
#include "Game/Scenes/Match3/ISkipperWidget.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/M3PointerInput.h"
#include "Game/Scenes/Match3/Views/Mechs/Tutorial/TutorialMechView.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Tutorial/QuestWindowMarks.h"
#include "Game/Tutorial/TutorialDecorElement.h"
#include "Game/Tutorial/TutorialElement.h"
#include "Game/Tutorial/TutorialEventData.h"
#include "Game/Tutorial/TutorialPresenter.h"
#include "Game/UI/GameUIController.h"
#include "Game/Windows/StartLevelWindow.h"
#include "Game/Windows/WindowManager.h"
#include "Input/Input.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Ui/EventSystem.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

constexpr const char* TutorialControllerStepStart = "<color=#FF00FF>Начало шага:</color>";
constexpr const char* TutorialControllerStepEnd = "<color=#FF00FF>Конец шага:</color>";

// Without a library the list is empty, which leaves the controller working but with no step to
// find.
std::vector<Step> TutorialControllerLibrarySteps()
{
    std::vector<Step> steps;
    if (const TutorialLibrary* library = TutorialLibrary::Instance())
        for (const TutorialLibItem* item : library->EnumerateItems())
            steps.emplace_back(*item);
    return steps;
}

// The pointer leads into the live player's data and is good for as long as that data is;
// PlayerRecord therefore asks for it again through the service.
PlayerController::TutorialData* TutorialControllerPlayerData()
{
    Player* player = Player::Instance();
    PlayerData* data = player ? player->GetData() : nullptr;
    return data ? &data->tutorialData : nullptr;
}

// Accepts text that is one whole decimal integer: "12" gives 12, while an empty text, "12a", " 12"
// and a value too large for int are refused. On refusal the number may still hold a parsed prefix,
// as 12 for "12a", so callers must test the result before they read it.
bool TutorialControllerParses(const std::string& text, int& number)
{
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && last == end && !text.empty();
}

// A step without a start mark gives None, which ShowStep still hands to logFtue: step 3 gives
// StartTutorial_2_2, step 4 gives None.
FtuePlace TutorialControllerFtueStart(int stepId)
{
    switch (stepId) {
    case 1:
        return FtuePlace::StartTutorial_1_1;
    case 2:
        return FtuePlace::StartTutorial_2_1;
    case 3:
        return FtuePlace::StartTutorial_2_2;
    case 21:
        return FtuePlace::StartTutorial_3_1;
    default:
        return FtuePlace::None;
    }
}

bool TutorialControllerIsStartBoost(std::int32_t id)
{
    return id == static_cast<std::int32_t>(InterfaceElementId::M3StartBoost1Button)
           || id == static_cast<std::int32_t>(InterfaceElementId::M3StartBoost2Button)
           || id == static_cast<std::int32_t>(InterfaceElementId::M3StartBoost3Button);
}

} // namespace

// Binds the callbacks to the running game. Singletons are looked up when a callback runs and not
// when the set is built, so the set may be made before a scene or player exists. Most queries
// answer 0, false or null for a missing singleton. The controller tests a callback before it calls
// it, so a set with some left empty works too.
TutorialControllerServices TutorialControllerServices::Game()
{
    TutorialControllerServices services;
    services.logEvent = [](Core::EventData& data) { GameAnalyticsController::LogEvent(data); };
    services.logFtue = [](FtuePlace place) {
        if (FtueLogController* ftue = FtueLogController::Instance())
            ftue->TryLogFtueAction(place);
    };
    services.match3SceneActive = [] { return Match3Scene::ActiveScene(); };
    services.currentLevelId = [] {
        const Match3Scene* scene = Match3Scene::Instance();
        return scene && scene->TargetLevelLibItem() ? scene->TargetLevelLibItem()->id : 0;
    };
    services.m3Timeout = [] {
        const ControlLibrary* control = ControlLibrary::Instance();
        const ControlClient* client = control ? control->Client() : nullptr;
        return client && client->tutorial ? client->tutorial->m3Timeout : 0.0f;
    };
    // The event system is kept in the closure after the first search and searched for again when
    // the reference tests empty. The board's own input goes first whenever it is there.
    services.pointerPressed = [events = Engine::Ref<Engine::EventSystem>()]() mutable {
        if (const M3PointerInput* pointer = M3PointerInput::Instance(); pointer && pointer->input)
            return pointer->input->GetPointerDown();
        // No level has been played yet: the location's press is the one the UI takes.
        if (!events)
            events = Engine::SceneManager::FindObjectOfType<Engine::EventSystem>(true);
        return events && events->GetInput().GetPointerDown();
    };
    // Throws without a camera controller, so the caller's remaining work does not run;
    // EndCurrentStep makes this call before it records the step.
    services.setLocationCameraActive = [](bool active) {
        CameraController* camera = CameraController::Instance();
        if (!camera)
            throw std::runtime_error("CameraController.Instance is null!");
        if (active)
            camera->Activate();
        else
            camera->Deactivate();
    };
    // The level's boost panel of this build takes no lock from the tutorial.
    services.setBoostButtonsInteractable = [](bool) {};
    services.hideDecorPanelDescription = [] {};
    services.markSaveDirty = [] {
        if (Player* player = Player::Instance())
            player->SaveData();
    };
    services.isConnectionAvailable = [] { return Core::InternetChecker::IsConnectionAvailable(); };
    services.playerData = [] { return TutorialControllerPlayerData(); };
    services.currentLevelOrder = [] { return PlayerMatch3Link::CurrentLevelOrder(); };
    services.playerLevelId = [] { return PlayerMatch3Link::CurrentLevelId(); };
    services.match3SceneExists = [] { return Match3Scene::Instance() != nullptr; };
    services.match3DebugMode = [] {
        const Match3Scene* scene = Match3Scene::Instance();
        return scene && scene->DebugMode();
    };
    services.currentLevelIsUsual = [] { return PlayerMatch3Link::LevelType() == LevelType::Usual; };
    services.isBoostUsedOnce = [](int boostId) { return PlayerMatch3Link::IsBoostHasUsedOnce(boostId); };
    services.lastLevel = [] {
        const ControlLibrary* control = ControlLibrary::Instance();
        const ControlClient* client = control ? control->Client() : nullptr;
        return client ? static_cast<int>(client->lastLevel) : 0;
    };
    services.locationSceneActive = [] {
        const QuillmereScene* scene = SceneController::QuillmereScene();
        return scene && scene->IsActive();
    };
    services.eventId = [](GameEventsManager::EventType type) { return GameEventsManager::GetEventId(type); };
    // This build keeps no short or short quest battle pass record: no pass,
    // no first-entry step.
    services.shortBattlePassUntouched = [] { return false; };
    services.shortQuestBattlePassUntouched = [] { return false; };
    services.currentQuestChapter = []() -> const QuestChapterLibItem* {
        const Player* player = Player::Instance();
        const PlayerData* data = player ? player->GetData() : nullptr;
        const QuestChapterLibrary* chapters = QuestChapterLibrary::Instance();
        // A negative order is turned away before the cast, since -1 as size_t would become a huge
        // index.
        if (!data || !chapters || data->quests.currentChapterOrder < 0)
            return nullptr;
        return chapters->GetByOrder(static_cast<std::size_t>(data->quests.currentChapterOrder));
    };
    // Hands out the event itself, or null while there is no window manager, in which case Activate
    // goes without that subscription.
    services.windowOpenedEvent = []() -> Engine::Event<BaseWindow*>* {
        WindowManager* windows = WindowManager::Instance();
        return windows ? &windows->OnWindowOpenedEvent : nullptr;
    };
    services.windowsChainEndEvent = []() -> Engine::Event<int>* {
        GameUIController* ui = GameUIController::Instance();
        return ui ? &ui->OnWindowsChainEnd : nullptr;
    };
    return services;
}

TutorialController::TutorialController()
    : TutorialController(TutorialControllerLibrarySteps(), TutorialControllerPlayerData(),
                         TutorialControllerServices::Game())
{
}

// A null presenter is replaced by a TutorialPresentationState, so methods can use _presenter
// unchecked before PostInit supplies the real one. Steps are handed around as pointers into
// _steps, so the vector must not grow or be reordered after this.
TutorialController::TutorialController(std::vector<Step> steps, PlayerController::TutorialData* playerData,
                                       TutorialControllerServices services,
                                       std::unique_ptr<ITutorialPresenter> presenter)
    : _steps(std::move(steps)), _presenter(presenter ? std::move(presenter)
                                                     : std::make_unique<TutorialPresentationState>()),
      _services(std::move(services)), _playerData(playerData)
{
    Match3::TutorialMech::TUTORIAL_ENABLED = TUTORIAL_ENABLED;
}

// The tweens, the update loop and the skipper lead back into this object, so they are released
// here even if Dispose was not called.
TutorialController::~TutorialController()
{
    KillTween(_decorStepTween);
    KillTween(_currentStepTimoutTween);
    if (_isAddedToJuggler)
        Core::Juggler::RemoveUpdateHandler(this);
    if (ISkipperWidget* skipper = ISkipperWidget::Instance())
        skipper->RemoveSkipHandler(this);
}

// ---- life cycle

void TutorialController::PostInit(Engine::Transform* layer)
{
    if (!layer)
        return;
    auto presenter = std::make_unique<TutorialPresenter>(*layer);
    if (GameAssetsController* assets = GameAssetsController::Instance(); assets && assets->MainUi())
        presenter->AttachTextViews(*assets->MainUi(), *layer);
    // The old presenter is destroyed here and nothing it was showing is passed on, so this belongs
    // before the first step.
    _presenter = std::move(presenter);
}

// Elements are registered before the subscriptions are made, so a window or quest event that
// arrives later finds them. A repeated call while active does nothing. After a Deactivate the
// scene is searched anew, because the element list was emptied.
void TutorialController::Activate()
{
    if (_isActive)
        return;
    RegisterSceneElements();
    _isActive = true;
    // The chain-end subscription outlives a deactivation; the window one does not.
    if (!_windowsChainEndSubscription.IsSubscribed() && _services.windowsChainEndEvent)
        if (Engine::Event<int>* chainEnd = _services.windowsChainEndEvent())
            _windowsChainEndSubscription
                = Engine::EventSubscription(*chainEnd, [this](int questId) { TryShowQuestStateStep(questId); });
    if (_services.windowOpenedEvent)
        if (Engine::Event<BaseWindow*>* opened = _services.windowOpenedEvent())
            _windowOpenedSubscription
                = Engine::EventSubscription(*opened, [this](BaseWindow* window) { WindowOpenedHandler(window); });
}

void TutorialController::RegisterSceneElements()
{
    // An element without an id cannot be matched to a step's list, so it is left out.
    for (TutorialElement* element : Engine::SceneManager::FindObjectsOfType<TutorialElement>())
        if (!element->id.empty())
            RegisterElement(*element);
    // The bed of the first room is pointed at as a decor, not as an interface element.
    SceneDecorController* decors = SceneDecorController::Instance();
    SceneDecor* bed = decors ? decors->FindDecor(std::string(BED_DECOR_PATH)) : nullptr;
    Engine::GameObject* object = bed ? Engine::GameObject::Find(BED_DECOR_PATH) : nullptr;
    // An object that already carries the component, as after an earlier activation, does not get a
    // second one.
    if (!object || object->GetComponent<TutorialDecorElement>())
        return;
    auto* element = object->AddComponent<TutorialDecorElement>();
    // Ids are compared as text, so the enum value is written as its decimal number, the same form
    // that FirstRegistered and TryShowWaitingStep build from a step's list.
    element->id = std::to_string(static_cast<int>(InterfaceElementId::BedDecor));
    element->texture = BED_DECOR_TEXTURE;
    element->expand = BED_DECOR_EXPAND;
    element->pointerType = TutorialPointerType::VerticalArrow;
    element->decor = bed;
    element->Init();
    RegisterElement(*element);
}

// The skip and tap handlers go before the active check because ShowStep puts board steps up even
// on an inactive controller. Past the check, OnTutorialEnd is raised whether or not a tutorial was
// playing. The current step is not ended here; Dispose does that first.
void TutorialController::Deactivate()
{
    if (ISkipperWidget* skipper = ISkipperWidget::Instance())
        skipper->RemoveSkipHandler(this);
    SetAnyTapHandler(nullptr);
    if (!_isActive)
        return;
    _isActive = false;
    _isTutorialPlaying = false;
    _registeredElements.clear();
    _windowOpenedSubscription.Reset();
    OnTutorialEnd.Raise();
}

// The order matters. The step is ended while its record can still be reached, with successors
// skipped so that none appears during teardown. Then handlers and elements go. _playerData is
// cleared last, and from then on PlayerRecord answers null.
void TutorialController::Dispose()
{
    // The game's quit disposes the player first: with no record to end the
    // step in, it is dropped unrecorded and the controller goes all the same.
    if (!PlayerRecord())
        _currentStep = nullptr;
    // A restart is no failure of the player's: no "FAIL_TUTORIAL".
    EndCurrentStep(true, false);
    Deactivate();
    _boardHider.Hide();
    _playerData = nullptr;
}

// ---- waiting and showing

void TutorialController::SetTutorialPlaying()
{
    // The steps of a chain share this flag, so OnTutorialStarted is raised once for a play and not
    // again until EndTutorialPlaying or Deactivate has cleared it.
    if (_isTutorialPlaying)
        return;
    _isTutorialPlaying = true;
    OnTutorialStarted.Raise();
}

// Puts a step into the single waiting slot. The first one wins: while a step waits, a later call
// is dropped without notice. The play counts as started from here on, before anything is on
// screen.
void TutorialController::WaitForStep(const Step* step)
{
    if (!step || _waitingStep || !TUTORIAL_ENABLED)
        return;
    _waitingStep = step;
    SetTutorialPlaying();
    // A step on the bed is shown after a delay, without the element checks of TryShowWaitingStep.
    // If an element's event shows it sooner, ShowStep kills the delayed call, and the camera is
    // then left alone.
    if (step->ListsElement(static_cast<std::int32_t>(InterfaceElementId::BedDecor))) {
        KillTween(_decorStepTween);
        _decorStepTween = Core::DOVirtualDbg::DelayedCall2(
            "TutorialController::WaitForStep", BedDecorShowDelay,
            [this] {
                // The handle is let go first; otherwise ShowStep would kill this tween from inside
                // its own callback.
                _decorStepTween.reset();
                ShowStep(_waitingStep, false);
                if (_services.setLocationCameraActive)
                    _services.setLocationCameraActive(false);
                // Tells EndCurrentStep to switch the location camera on again.
                _cameraBlocked = true;
            },
            true);
        return;
    }
    // The elements may be on screen already, and then no further event need come to show the step,
    // so one attempt is made right away.
    TryShowWaitingStep(nullptr);
}

// Several elements may carry the same id; the earliest registered answers for it, active or not.
// Null means none is registered.
ITutorialElement* TutorialController::FirstRegistered(std::int32_t elementId) const
{
    const std::string id = std::to_string(elementId);
    for (const Registered& registered : _registeredElements)
        if (registered.element->Id() == id)
            return registered.element;
    return nullptr;
}

// Tries to turn the waiting step into the current one. A given element serves as a filter: one
// that the step does not list ends the attempt early. Null, as passed by WaitForStep and
// OnM3MechReady, goes straight to the conditions. An early return leaves the step in the slot for
// the next attempt.
void TutorialController::TryShowWaitingStep(const ITutorialElement* element)
{
    if (!TUTORIAL_ENABLED || !_waitingStep)
        return;
    if (element) {
        int elementId = 0;
        if (!TutorialControllerParses(element->Id(), elementId) || !_waitingStep->ListsElement(elementId))
            return;
    }
    if (IsWaitingForAnimationEnd)
        return;
    // Raised before the element check, so listeners also hear of attempts that then come to
    // nothing.
    OnTryShowNextStep.Raise();
    // Each listed id needs at least one active element. With 5 and 9 listed, an active 5 and an
    // inactive 9 keep the step waiting, while a second, inactive 5 beside the active one does no
    // harm.
    for (const std::int32_t listed : _waitingStep->interfaceElementIds) {
        const std::string id = std::to_string(listed);
        const bool anyActive = std::any_of(_registeredElements.begin(), _registeredElements.end(),
                                           [&id](const Registered& r) { return r.element->Id() == id && r.element->IsActive(); });
        if (!anyActive)
            return;
    }
    bool forced = false;
    if (_waitingStep->isM3Type) {
        const TutorialMechView* view = TutorialMechView::CurrentActiveInstance();
        // A board step needs the tutorial mech. Without one the step is forced, which means
        // ShowStep makes it current and ends its chain at once. A mech that is there but not ready
        // leaves the step waiting, and OnM3MechReady tries again.
        if (!view) {
            const int levelId = _services.currentLevelId ? _services.currentLevelId() : 0;
            Core::Debug::LogError("Туториал экстренно прерван на М3 шаге id" + std::to_string(_waitingStep->id)
                                  + ", т.к. механика 'туториал' отсутствует на уровне id" + std::to_string(levelId)
                                  + "!");
            forced = true;
        } else if (!view->IsReadyForStep()) {
            return;
        }
    }
    ShowStep(_waitingStep, forced);
}

// A step that lists no elements has nothing to wait for and is shown directly. This holds for
// board steps too, which then pass by the mech check of TryShowWaitingStep. Null goes on to
// WaitForStep, which ignores it.
void TutorialController::SetShowOrWaitForStep(const Step* step)
{
    if (step && step->interfaceElementIds.empty())
        ShowStep(step, false);
    else
        WaitForStep(step);
}

// Makes the step's start boost buttons lock themselves when clicked. The listener holds the
// element by raw pointer, so the element must outlive it; ShowStep and EndCurrentStep drop the
// listeners. An id with no registered element, or an element without a click event, is passed
// over.
void TutorialController::LockStartBoostButtons(const Step& step)
{
    for (const std::int32_t listed : step.interfaceElementIds) {
        if (!TutorialControllerIsStartBoost(listed))
            continue;
        ITutorialElement* element = FirstRegistered(listed);
        Engine::Event<>* clicked = element ? element->ButtonClicked() : nullptr;
        // One lock listener a button; it goes with the step.
        if (clicked)
            _startBoostLocks.emplace_back(*clicked, [element] { element->LockButton(); });
    }
}

// Called by ShowStep for a new board step and by ShowView to rebuild the pieces that HideView took
// away. The cells left visible come from the view, so the mech must be ready and have a current
// set of allowed actions.
void TutorialController::ShowBoardCutOuts()
{
    const TutorialMechView* view = TutorialMechView::CurrentActiveInstance();
    // A presenter that cuts the board's cells out of its own dim leaves the
    // board undarkened.
    if (_presenter->DrawsBoardCutOuts() || !view || !view->IsReadyForStep()
        || !view->Mech()->CurrentAllowedActionsSet())
        return;
    _boardHider.Show(view->UnhiddenPoses());
}

// Makes a step current and puts it on screen, whether it comes directly or from the waiting slot.
// An inactive controller shows board steps but no others. A forced step goes through the same
// set-up with its hider off and without a timeout, and the last lines then end it, so it is still
// logged and recorded.
void TutorialController::ShowStep(const Step* step, bool needForceAbortWholeChain)
{
    if (!step || (!_isActive && !step->isM3Type))
        return;
    const bool forced = needForceAbortWholeChain;
    // The slot is emptied and both tweens are killed first, so neither a pending bed delay nor the
    // last step's timeout can fire into the new step.
    _waitingStep = nullptr;
    KillTween(_decorStepTween);
    KillTween(_currentStepTimoutTween);
    // The previous step of a chain is complete once its successor shows.
    if (_currentStep && _services.logEvent) {
        // In a chain with orders 10 and 11, showing 11 logs the completion of 10 here. The
        // completion of 11 is logged by EndCurrentStep, as nothing follows it.
        CompleteTutorialData complete(_currentStep->order);
        _services.logEvent(complete);
    }
    _startBoostLocks.clear();
    // _lastActiveStep keeps its value after the step has ended; EndM3EngineStepHandler names it in
    // its error.
    _currentStep = _lastActiveStep = step;
    _currentStepOnScreen = true;
    _currentStepTimeIsOut = false;
    _lastActiveStepWasAborted = false;
    LockStartBoostButtons(*step);

    Core::Debug::Log(TutorialControllerStepStart + std::to_string(step->id));
    if (_services.logEvent) {
        StartTutorialData start(step->order);
        _services.logEvent(start);
    }

    if (step->isM3Type && !forced) {
        // The board's darkening follows the mech's current step.
        TutorialMechView* view = TutorialMechView::CurrentActiveInstance();
        // The view is allowed to start before ShowBoardCutOuts asks it whether it is ready and
        // which cells stay visible.
        if (view)
            view->AllowStart();
        Core::Debug::Log("IsReadyForStep: " + std::string(view && view->IsReadyForStep() ? "True" : "False")
                         + ", IsWaitingForAnimationEnd: " + (IsWaitingForAnimationEnd ? "True" : "False"));
        ShowBoardCutOuts();
    }
    const std::vector<TutorialForm> forms = InterfaceCutOuts(*step, true);

    // A board step gets no end-by-tap handler even with endByClick set; the board reports its end
    // through EndM3EngineStepHandler. The other branch also drops a handler left by the step
    // before.
    if (step->endByClick && !step->isM3Type)
        SetAnyTapHandler([this] { EndCurrentStep(); });
    else
        SetAnyTapHandler(nullptr);

    _presenter->HideCutscene();
    // A negative index means no cutscene: the text goes into a plain bubble, or the bubble is
    // hidden when there is no text. With a cutscene, the text and its position are handed to that
    // instead.
    if (step->cutsceneIndex < 0) {
        if (step->bubbleText.empty() || forced)
            _presenter->HideBubble();
        else
            _presenter->ShowBubble(step->bubbleText, step->bubbleViewportPosition);
    } else {
        _presenter->ShowCutscene(step->cutsceneIndex, step->bubbleText, step->bubbleViewportPosition);
    }
    if (step->trigger.type == TriggerType::SelectVariant && _services.hideDecorPanelDescription)
        _services.hideDecorPanelDescription();
    // A step that came through WaitForStep finds the flag already set and logs no start mark. This
    // branch serves a step that opens a play by being shown directly.
    if (!_isTutorialPlaying) {
        SetTutorialPlaying();
        if (_services.logFtue)
            _services.logFtue(TutorialControllerFtueStart(step->id));
    }
    // One listed boost button makes the whole set usable, since the service takes a single flag.
    // Without one the service gets false until a later step lists a button or the chain ends.
    if (_services.setBoostButtonsInteractable)
        _services.setBoostButtonsInteractable(step->ListsElement(static_cast<std::int32_t>(InterfaceElementId::M3Boost1Button))
                                              || step->ListsElement(static_cast<std::int32_t>(InterfaceElementId::M3Boost2Button))
                                              || step->ListsElement(static_cast<std::int32_t>(InterfaceElementId::M3Boost3Button)));
    _presenter->ShowHider(forms, *step, step->hiderIsOn && !forced, step->id == 217);

    const float timeout = _services.m3Timeout ? _services.m3Timeout() : 0.0f;
    // Gives a way out of a step that covers the screen and does not end by a tap. With m3Timeout
    // at 0 no tween is made, and the step stays until its element, the board or the skipper ends
    // it.
    if (!step->endByClick && step->hiderIsOn && !forced && timeout > 0.0f)
        _currentStepTimoutTween = Core::DOVirtualDbg::DelayedCall2(
            "TutorialController::ShowStep", timeout, [this] { OnCurrentStepTimeout(); }, true);
    if (ISkipperWidget* skipper = ISkipperWidget::Instance())
        skipper->AddSkipHandler(this, [this] { SkipTutorial(); });
    // EndCurrentStep works on _currentStep, so a forced step has to be made current before its
    // chain can be ended.
    if (forced) {
        _lastActiveStepWasAborted = true;
        EndCurrentStep(true);
    }
}

// From here on a tap anywhere aborts the chain. The flag closes the other routes as well: using
// the step's element or finishing it on the board now passes true to EndCurrentStep, so no
// successor is shown.
void TutorialController::OnCurrentStepTimeout()
{
    _currentStepTimoutTween.reset();
    _presenter->ShowSkipTapDescription();
    _currentStepTimeIsOut = true;
    SetAnyTapHandler([this] { AbortCurrentStep(); });
}

// Collects the hider's holes in the order in which the step lists its elements. A listed id with
// no registered element, or an element that gives no form, adds nothing, so the result can be
// shorter than the list. Refits turn the warning off, as they would repeat it.
std::vector<TutorialForm> TutorialController::InterfaceCutOuts(const Step& step, bool warnOfMissing) const
{
    std::vector<TutorialForm> forms;
    for (const std::int32_t listed : step.interfaceElementIds) {
        const ITutorialElement* element = FirstRegistered(listed);
        if (!element) {
            if (warnOfMissing)
                Core::Debug::LogWarning("There is no unhidden object for tutorial!");
            continue;
        }
        if (std::optional<TutorialForm> form = element->CutOut())
            forms.push_back(*form);
    }
    return forms;
}

// Takes the elements' present forms and hands them to the presenter without showing the step
// again, so its log events, timeout and tap handler are left alone.
void TutorialController::RefitCurrentStep()
{
    if (_currentStep && _presenter)
        _presenter->Refit(InterfaceCutOuts(*_currentStep, false), *_currentStep);
}

// ---- taps

void TutorialController::SetAnyTapHandler(std::function<void()> handler)
{
    // Keeps the update registration in line with the handler and touches it just on a change, so
    // replacing one handler by another does not register twice. HideView suspends the registration
    // while it keeps the handler.
    _anyTapHandler = std::move(handler);
    if (_anyTapHandler && !_isAddedToJuggler) {
        Core::Juggler::AddUpdateHandler(this);
        _isAddedToJuggler = true;
    } else if (!_anyTapHandler && _isAddedToJuggler) {
        Core::Juggler::RemoveUpdateHandler(this);
        _isAddedToJuggler = false;
    }
}

void TutorialController::Update()
{
    // Passes over one update after an answered tap, so the press that ended a step is not read
    // again for the step its handler has just shown.
    if (_skipUpdateOnce) {
        _skipUpdateOnce = false;
        return;
    }
    if (!_anyTapHandler || !_services.pointerPressed || !_services.pointerPressed())
        return;
    _skipUpdateOnce = true;
    // The handler may replace itself.
    const std::function<void()> handler = _anyTapHandler;
    handler();
}

// ---- ending

void TutorialController::AbortCurrentStep()
{
    // Marked separately because the current step is gone after the call, while
    // EndM3EngineStepHandler may still have to report the abort.
    _lastActiveStepWasAborted = true;
    EndCurrentStep(true);
}

void TutorialController::SkipTutorial()
{
    // While a successor waits, the current step has already ended. A skip is ignored then, as
    // ending the step again would log and record it a second time.
    if (!_currentStep || _waitingStep)
        return;
    _currentStepTimeIsOut = true;
    _lastActiveStepWasAborted = true;
    EndCurrentStep(true);
}

void TutorialController::ThrowEndError(const char* text) const
{
    throw std::runtime_error("Step(id=" + std::to_string(_currentStep ? _currentStep->id : 0) + ") error: " + text);
}

// Uses the record unchecked, so the caller must have made sure that PlayerRecord is not null. An
// id already in the list is not added twice.
void TutorialController::AppendCompleted(int stepId)
{
    std::vector<std::int32_t>& completed = PlayerRecord()->completedTutorialStepsId;
    if (std::find(completed.begin(), completed.end(), stepId) == completed.end())
        completed.push_back(stepId);
}

// Writes the end of a step to the place where its kind of trigger is looked up later. First-event
// and last-completed-level steps join the list that IsCompleted reads. Start window steps have a
// field of their own and do not move the order. Win, lose and pass steps set lastTutorialStepId,
// which IsOrdered compares against.
void TutorialController::RecordEndedStep(const Step& step)
{
    PlayerController::TutorialData* record = PlayerRecord();
    if (!record)
        ThrowEndError("_playerData is null!");
    switch (step.trigger.type) {
    case TriggerType::FirstLevelWinEvent:
    case TriggerType::FirstEventRewardGiven:
    case TriggerType::FirstLevelLoseEvent:
    case TriggerType::FirstEnterEvent:
    case TriggerType::LastCompletedLevel:
        AppendCompleted(step.id);
        break;
    case TriggerType::LevelStartWindowOpened:
    case TriggerType::LevelStartWindowOpenedWithHasNoUsedOnceBoost:
        record->lastStartLevelWindowStepId = step.id;
        break;
    case TriggerType::LevelWin:
    case TriggerType::LevelLose:
    case TriggerType::LevelPass:
        record->lastTutorialStepId = step.id;
        break;
    default:
        // Steps with other triggers move the order just outside an active board scene, so a
        // level-start step that ends on the board leaves lastTutorialStepId as it was.
        if (!(_services.match3SceneActive && _services.match3SceneActive()))
            record->lastTutorialStepId = step.id;
        break;
    }
    if (_services.markSaveDirty)
        _services.markSaveDirty();
}

void TutorialController::EndCurrentStep(bool skipNextSteps)
{
    EndCurrentStep(skipNextSteps, true);
}

// Releases what the step held, records it, clears the screen, and then goes on or finishes. With
// skipNextSteps the chain counts as failed: the mech is aborted for this round, OnTutorialSkipped
// is raised and no successor is tried. Turning logFail off, as Dispose does, withholds nothing but
// the failure event. Without a current step the call does no more than remove the skip handler.
void TutorialController::EndCurrentStep(bool skipNextSteps, bool logFail)
{
    if (ISkipperWidget* skipper = ISkipperWidget::Instance())
        skipper->RemoveSkipHandler(this);
    if (!_currentStep)
        return;
    // Bound to the step itself and not to the member, so it stays good when ShowStep moves
    // _currentStep on to the successor.
    const Step& step = *_currentStep;
    if (skipNextSteps) {
        if (logFail && _services.logEvent) {
            FailTutorialData fail(step.order);
            _services.logEvent(fail);
        }
        if (TutorialMechView* view = TutorialMechView::CurrentActiveInstance())
            view->AbortOnCurrentRound();
        OnTutorialSkipped.Raise();
        // Skipping at one of these two steps also marks the steps that follow it as completed; a
        // normal end does not.
        if (step.id == MysteryCaseTutorialSecondStepId || step.id == MysteryCaseTutorialLastStepId)
            SetTutorialCompleted(step);
    }
    if (_cameraBlocked) {
        _cameraBlocked = false;
        if (_services.setLocationCameraActive)
            _services.setLocationCameraActive(true);
    }
    KillTween(_currentStepTimoutTween);
    SetAnyTapHandler(nullptr);
    _startBoostLocks.clear();
    RecordEndedStep(step);

    // The old view is cleared before a successor is tried; the other way round, these calls would
    // hide what the successor has just shown.
    _currentStepOnScreen = false;
    _presenter->HideHider();
    _presenter->HideBubble();
    _presenter->HideCutscene();
    _boardHider.Hide();

    // _currentStep is still set here because NextStep and NextStepArray read the successor from
    // it. On true the play stays open: either the successor is current by now, or it waits and
    // this ended step remains current until ShowStep logs its completion.
    if (!skipNextSteps && TryGoToNextStep()) {
        Core::Debug::Log(TutorialControllerStepEnd + std::to_string(step.id));
        OnCurrentStepEnd.Raise();
        return;
    }
    Core::Debug::Log(TutorialControllerStepEnd + std::to_string(step.id));
    if (_services.logEvent) {
        CompleteTutorialData complete(step.order);
        _services.logEvent(complete);
    }
    const int endedId = step.id;
    // Cleared before listeners are told, so a step that one of them shows is not taken for a
    // successor and does not log this completion again.
    _currentStep = nullptr;
    OnCurrentStepEnd.Raise();
    if (_services.setBoostButtonsInteractable)
        _services.setBoostButtonsInteractable(true);
    // The call closes the play for whatever step ended; the mark needs both a play that was really
    // open and step 23.
    if (EndTutorialPlaying() && endedId == 23 && _services.logFtue)
        _services.logFtue(FtuePlace::TutorialDone);
}

// Returns whether this call closed a play. A second call in a row gives false and does not raise
// OnTutorialEnd again.
bool TutorialController::EndTutorialPlaying()
{
    if (!_isTutorialPlaying)
        return false;
    _isTutorialPlaying = false;
    OnTutorialEnd.Raise();
    return true;
}

// ---- the next step

const Step* TutorialController::FindStep(int id) const
{
    // Searches in table order, so the first step answers for a repeated id.
    for (const Step& step : _steps)
        if (step.id == id)
            return &step;
    return nullptr;
}

// An id of 0 counts as no successor, the same as an absent one or one that no step has.
// TryGoToNextStep then turns to the array.
const Step* TutorialController::NextStep() const
{
    if (!_currentStep || !_currentStep->nextStepId || *_currentStep->nextStepId == 0)
        return nullptr;
    return FindStep(*_currentStep->nextStepId);
}

// Keeps the order of the array and drops ids that no step has.
std::vector<const Step*> TutorialController::NextStepArray() const
{
    std::vector<const Step*> candidates;
    if (!_currentStep)
        return candidates;
    for (const std::int32_t id : _currentStep->nextStepIdArray)
        if (const Step* step = FindStep(id))
            candidates.push_back(step);
    return candidates;
}

// True means that a successor was chosen and handed on to be shown or to wait, which tells
// EndCurrentStep to keep the play open. The single nextStepId goes before the array.
bool TutorialController::TryGoToNextStep()
{
    if (!TUTORIAL_ENABLED)
        return false;
    if (const Step* next = NextStep()) {
        SetShowOrWaitForStep(next);
        return true;
    }
    const std::vector<const Step*> candidates = NextStepArray();
    if (candidates.empty())
        return false;
    const auto everyRegistered = [this](const std::string& id, bool active) {
        return std::all_of(_registeredElements.begin(), _registeredElements.end(), [&](const Registered& r) {
            return r.element->Id() == id && r.element->IsActive() == active;
        });
    };
    const Step* choice = nullptr;
    for (const Step* candidate : candidates) {
        const StepTrigger& trigger = candidate->trigger;
        // A candidate that asks for no more than the end of the previous step is taken on the
        // spot, and those after it in the array are not looked at.
        if (trigger.type == TriggerType::PreviousStepEnd) {
            SetShowOrWaitForStep(candidate);
            return true;
        }
        if (!trigger.id2.empty())
            continue;
        if (trigger.type == TriggerType::PreviousStepEndAndEnableElement && everyRegistered(trigger.id2, false))
            continue;
        if (trigger.type == TriggerType::PreviousStepEndAndDisableElement && everyRegistered(trigger.id2, true))
            continue;
        choice = candidate;
    }
    if (!choice)
        return false;
    SetShowOrWaitForStep(choice);
    return true;
}

// Follows nextStepId and not the array, marking the steps on the way. The list of seen ids stops a
// chain that loops: starting at 4, with 4 leading to 5 and 5 back to 4, it marks 4 and 5 and ends.
void TutorialController::SetTutorialCompleted(const Step& startingStep)
{
    if (!PlayerRecord())
        ThrowEndError("_playerData is null!");
    const Step* step = &startingStep;
    std::vector<int> seen;
    while (step && std::find(seen.begin(), seen.end(), step->id) == seen.end()) {
        seen.push_back(step->id);
        AppendCompleted(step->id);
        step = step->nextStepId && *step->nextStepId != 0 ? FindStep(*step->nextStepId) : nullptr;
    }
}

// ---- elements

void TutorialController::RegisterElement(ITutorialElement& element)
{
    // A second registration would subscribe twice and answer one use of the element two times, so
    // a known element is ignored.
    for (const Registered& registered : _registeredElements)
        if (registered.element == &element)
            return;
    // The record keeps a raw pointer, so an element must be unregistered before it is destroyed.
    // Its subscriptions sit in the same record and leave the list together with it.
    Registered registered{&element, {}, {}};
    registered.shown = Engine::EventSubscription(element.OnShown, [this, &element] { TryShowWaitingStep(&element); });
    registered.using_ = Engine::EventSubscription(element.OnUsing, [this, &element] { TryEndCurrentStepOnElementUsing(element); });
    _registeredElements.push_back(std::move(registered));
}

void TutorialController::UnregisterElement(ITutorialElement& element)
{
    _registeredElements.erase(std::remove_if(_registeredElements.begin(), _registeredElements.end(),
                                             [&element](const Registered& r) { return r.element == &element; }),
                              _registeredElements.end());
}

// A waiting step is asked first, as it is the next to be shown; the current step counts when none
// waits.
bool TutorialController::IsUsingElementNow(InterfaceElementId id) const
{
    const Step* step = _waitingStep ? _waitingStep : _currentStep;
    return step && step->ListsElement(static_cast<std::int32_t>(id));
}

// Ends the current step when an element it lists is used. After a timeout the flag is true, so the
// rest of the chain is skipped. An element whose id is not a whole number matches no step.
void TutorialController::TryEndCurrentStepOnElementUsing(const ITutorialElement& element)
{
    int elementId = 0;
    if (_currentStep && TutorialControllerParses(element.Id(), elementId) && _currentStep->ListsElement(elementId))
        EndCurrentStep(_currentStepTimeIsOut);
}

// ---- the board tutorial

void TutorialController::OnM3MechReady()
{
    TryShowWaitingStep(nullptr);
}

// Expects a board step to be current when the board reports its end. Otherwise it throws, and the
// message carries the last shown step, its abort mark and the level, which helps to tell a report
// that came after an abort from a stray one.
void TutorialController::EndM3EngineStepHandler()
{
    if (_currentStep && _currentStep->isM3Type) {
        EndCurrentStep(_currentStepTimeIsOut);
        return;
    }
    const int levelId = _services.currentLevelId ? _services.currentLevelId() : 0;
    throw Match3Core::M3Exception("TutorialController", "unexpected call!",
                                  "lastStepId=" + std::to_string(_lastActiveStep ? _lastActiveStep->id : 0)
                                      + ", wasAborted=" + (_lastActiveStepWasAborted ? "True" : "False")
                                      + ", currentLevelId=" + std::to_string(levelId));
}

// Takes the view away but ends nothing: the step stays current and its tap handler stays set. With
// the timeout killed, the step cannot run out by itself.
void TutorialController::HideTutorialUntilNewStep()
{
    KillTween(_currentStepTimoutTween);
    _boardHider.Hide();
    _presenter->HideHider();
    _presenter->HideBubble();
}

void TutorialController::OnM3RoundCleared()
{
    _boardHider.Hide();
    // A board step waiting for this round's mech would wait for ever and
    // keep every later step from waiting: its chain ends here.
    const bool boardStepWaited = _waitingStep && _waitingStep->isM3Type;
    // Emptied before the abort, because listeners called during it may want to put a step into the
    // slot, and WaitForStep refuses while one is there.
    if (boardStepWaited)
        _waitingStep = nullptr;
    // An ended step kept current for the waiting board step goes down with it, and the abort also
    // closes the play. If nothing is current there is no step to end, so just the play is closed.
    if (_currentStep && (_currentStep->isM3Type || boardStepWaited))
        AbortCurrentStep();
    else if (boardStepWaited)
        EndTutorialPlaying();
}

// Lets a caller deliver a tap outside the update loop. True means that the tap was used up; false
// comes back without a handler or while HideView has the step suspended. The flag keeps the next
// Update from reading the same press.
bool TutorialController::AnswerTap()
{
    if (!_anyTapHandler || !_isAddedToJuggler)
        return false;
    _skipUpdateOnce = true;
    std::function<void()> handler = _anyTapHandler;
    handler();
    return true;
}

// ---- covering windows

void TutorialController::HideView()
{
    if (!_currentStep || !_currentStepOnScreen)
        return;
    // The step is suspended and not ended: its tap handler and the time left on its timeout are
    // kept for ShowView, while the board pieces are destroyed and built again later.
    _presenter->SetObjectsActive(false, false, false);
    _boardHider.Hide();
    if (_isAddedToJuggler) {
        Core::Juggler::RemoveUpdateHandler(this);
        _isAddedToJuggler = false;
    }
    if (_currentStepTimoutTween)
        _currentStepTimoutTween->Pause();
}

void TutorialController::ShowView()
{
    // An ended step kept current while its successor waits has nothing on
    // screen to bring back.
    if (!_currentStep || !_currentStepOnScreen)
        return;
    const Step& step = *_currentStep;
    _presenter->SetObjectsActive(step.hiderIsOn || _presenter->IsHiderActive(),
                                 step.cutsceneIndex < 0 && !step.bubbleText.empty(), step.cutsceneIndex >= 0);
    if (step.isM3Type)
        ShowBoardCutOuts();
    if (_anyTapHandler && !_isAddedToJuggler) {
        Core::Juggler::AddUpdateHandler(this);
        _isAddedToJuggler = true;
    }
    // A timeout that has already fired left an empty handle behind, and its abort handler was
    // registered again just above.
    if (_currentStepTimoutTween && !_currentStepTimoutTween->IsComplete())
        _currentStepTimoutTween->Play();
}

void TutorialController::HideTutorial()
{
    if (TutorialController* controller = Instance())
        controller->HideView();
}

void TutorialController::ShowTutorial()
{
    if (TutorialController* controller = Instance())
        controller->ShowView();
}

// ---- entry points

PlayerController::TutorialData* TutorialController::PlayerRecord() const
{
    // A null _playerData means no record, which is how Dispose cuts the player off. Otherwise the
    // service is asked anew, so the answer follows the present player and may be null once that
    // player is gone. Without the service the pointer given at construction is used.
    if (!_playerData || !_services.playerData)
        return _playerData;
    return _services.playerData();
}

// Order is compared with that of the last recorded step, not with ids. If that step has order 40,
// a step of order 41 passes and one of order 40 does not. With no recorded step, or one that is
// not in the table, the bar is 0.
bool TutorialController::IsOrdered(const Step& step) const
{
    const PlayerController::TutorialData* record = PlayerRecord();
    const Step* last = record && record->lastTutorialStepId != 0 ? FindStep(record->lastTutorialStepId) : nullptr;
    return step.order > (last ? last->order : 0);
}

bool TutorialController::IsCompleted(int stepId) const
{
    const PlayerController::TutorialData* record = PlayerRecord();
    if (!record)
        return false;
    const std::vector<std::int32_t>& completed = record->completedTutorialStepsId;
    return std::find(completed.begin(), completed.end(), stepId) != completed.end();
}

// The key is compared as exact text, so level 7 matches "7" and not "07". The first fitting step
// in table order is taken.
const Step* TutorialController::FindOrderedStep(TriggerType type, const std::string& key) const
{
    for (const Step& step : _steps)
        if (step.trigger.type == type && step.trigger.id == key && IsOrdered(step))
            return &step;
    return nullptr;
}

bool TutorialController::OfflineStep(const Step& step) const
{
    // The step that needs the server.
    return step.id == 84 && !(_services.isConnectionAvailable && _services.isConnectionAvailable());
}

// Runs when a chain of windows has ended. The quest's own step is looked up first but shown last:
// a win or lose step goes before it. With none of them, WaitForStep gets null and does nothing.
void TutorialController::TryShowQuestStateStep(int questId)
{
    if (_currentStep || !TUTORIAL_ENABLED)
        return;
    const Step* step = FindOrderedStep(TriggerType::During, std::to_string(questId));
    if (!step) {
        const QuestChapterLibItem* chapter = _services.currentQuestChapter ? _services.currentQuestChapter() : nullptr;
        // With no step for the quest, the first chapter's opening quest is marked as shown, once,
        // and the new chapter mark is put out.
        if (chapter && chapter->id == 1 && !chapter->quests.empty() && !chapter->quests.front().list.empty()) {
            const std::int32_t firstQuestId = chapter->quests.front().FirstQuestId();
            std::vector<std::int32_t>& shown = QuestWindowMarks::ShowedQuestIds;
            if (std::find(shown.begin(), shown.end(), firstQuestId) == shown.end())
                shown.push_back(firstQuestId);
            QuestWindowMarks::ShowNewChapter = false;
        }
    }
    // A won level already counts in the current order.
    const int order = _services.currentLevelOrder ? _services.currentLevelOrder() : 0;
    // With a current order of 8, the win step is looked up under 7 and the lose step under 8.
    if (TryShowLevelWinStep(order - 1) || TryShowLevelLoseStep(order))
        return;
    WaitForStep(step);
}

bool TutorialController::TryShowLevelWinStep(int levelOrder)
{
    if (!TUTORIAL_ENABLED)
        return false;
    if (_services.match3SceneExists && _services.match3SceneExists() && _services.match3DebugMode
        && _services.match3DebugMode())
        return false;
    const Step* step = FindOrderedStep(TriggerType::LevelWin, std::to_string(levelOrder));
    if (!step) {
        const int lastLevel = _services.lastLevel ? _services.lastLevel() : 0;
        const int current = _services.currentLevelOrder ? _services.currentLevelOrder() : 0;
        // The step for winning the last level is tried when the current order has gone past it:
        // with lastLevel 100 it fits from order 101 on. A step tied to the exact level goes before
        // it.
        if (lastLevel < current)
            for (const Step& candidate : _steps)
                if (candidate.trigger.type == TriggerType::LastLevelWin && IsOrdered(candidate)) {
                    step = &candidate;
                    break;
                }
    }
    if (!step)
        return false;
    WaitForStep(step);
    return true;
}

bool TutorialController::TryShowLevelLoseStep(int levelOrder)
{
    if (!TUTORIAL_ENABLED)
        return false;
    if (_services.match3SceneExists && _services.match3SceneExists() && _services.match3DebugMode
        && _services.match3DebugMode())
        return false;
    const Step* step = FindOrderedStep(TriggerType::LevelLose, std::to_string(levelOrder));
    const PlayerController::TutorialData* record = PlayerRecord();
    // A lose step also asks that some step has already been recorded as the last one, so a player
    // without one does not get it.
    if (!step || !record || record->lastTutorialStepId == 0)
        return false;
    WaitForStep(step);
    return true;
}

// Picks the first step in the table that fits the level, by either of two triggers, and puts it in
// the waiting slot even if another step is there already. Neither the order nor the completed list
// is consulted.
bool TutorialController::TryShowLevelStartStep(int levelId)
{
    if (!TUTORIAL_ENABLED)
        return false;
    // Event and hardcore levels have no level-start steps.
    if (_services.match3SceneExists && _services.match3SceneExists() && _services.currentLevelIsUsual
        && !_services.currentLevelIsUsual())
        return false;
    const std::string key = std::to_string(levelId);
    const Step* found = nullptr;
    for (const Step& step : _steps) {
        if (step.trigger.id != key)
            continue;
        if (step.trigger.type == TriggerType::LevelStart) {
            found = &step;
            break;
        }
        // This kind fits while the boost named in id2 has not been used yet. An id2 that is not a
        // whole number never fits, and without the service the boost counts as unused.
        int boostId = 0;
        if (step.trigger.type == TriggerType::LevelStartWithHasNoUsedOnceBoost
            && TutorialControllerParses(step.trigger.id2, boostId)
            && !(_services.isBoostUsedOnce && _services.isBoostUsedOnce(boostId))) {
            found = &step;
            break;
        }
    }
    if (!found)
        return false;
    // The dropped step's decor delay would show the new one unchecked.
    _waitingStep = nullptr;
    KillTween(_decorStepTween);
    // WaitForStep would refuse the new step if the old one were still in the slot.
    WaitForStep(found);
    return true;
}

// Goes through the table twice, so a plain step wins over a boost step for the same level even
// when the boost step stands earlier.
const Step* TutorialController::FindBoostStep(TriggerType plain, TriggerType withBoost, int levelId) const
{
    const std::string key = std::to_string(levelId);
    for (const Step& step : _steps)
        if (step.trigger.type == plain && step.trigger.id == key)
            return &step;
    for (const Step& step : _steps) {
        int boostId = 0;
        if (step.trigger.type == withBoost && step.trigger.id == key && TutorialControllerParses(step.trigger.id2, boostId)
            && !(_services.isBoostUsedOnce && _services.isBoostUsedOnce(boostId)))
            return &step;
    }
    return nullptr;
}

// Shown directly and not through the waiting slot, since the window is open by now; ShowStep still
// refuses it on an inactive controller.
void TutorialController::TryShowLevelStartWindowOpenedState(int levelId)
{
    if (!(_services.locationSceneActive && _services.locationSceneActive()) || !TUTORIAL_ENABLED || !_isShowTutor)
        return;
    // Neither ordered nor once: the step comes back at every opening.
    if (const Step* step = FindBoostStep(TriggerType::LevelStartWindowOpened,
                                         TriggerType::LevelStartWindowOpenedWithHasNoUsedOnceBoost, levelId))
        ShowStep(step, false);
}

// The completed last step keeps the tutorial from coming back. Skipping at that step writes it to
// the list through SetTutorialCompleted.
void TutorialController::TryShowMysteryCaseMainWindowOpenedState()
{
    if (!TUTORIAL_ENABLED || !(_services.locationSceneActive && _services.locationSceneActive())
        || IsCompleted(MysteryCaseTutorialLastStepId))
        return;
    for (const Step& step : _steps)
        if (step.trigger.type == TriggerType::MysteryCaseMainWindowOpened) {
            ShowStep(&step, false);
            return;
        }
}

// Fits steps whose level lies strictly below the given order: for 10, a trigger of 9 fits and one
// of 10 does not. The order check then leaves out what has already been passed.
void TutorialController::TryShowLevelPassStep(int levelOrder)
{
    if (!TUTORIAL_ENABLED)
        return;
    for (const Step& step : _steps) {
        int order = 0;
        if (step.trigger.type != TriggerType::LevelPass || !TutorialControllerParses(step.trigger.id, order)
            || order >= levelOrder || !IsOrdered(step))
            continue;
        // An offline step is not shown, yet the search still ends here, so later steps do not
        // overtake it and a later call can try it again.
        if (!OfflineStep(step))
            WaitForStep(&step);
        return;
    }
}

// Unlike the pass steps, this asks for the exact level and for a step not yet in the completed
// list, whatever the order says.
void TutorialController::TryShowLastCompletedLevelStep(int levelOrder)
{
    if (!TUTORIAL_ENABLED)
        return;
    for (const Step& step : _steps) {
        int order = 0;
        if (step.trigger.type != TriggerType::LastCompletedLevel || !TutorialControllerParses(step.trigger.id, order)
            || order != levelOrder || IsCompleted(step.id))
            continue;
        if (!OfflineStep(step))
            WaitForStep(&step);
        return;
    }
}

// Shared by the four event entry points. RecordEndedStep adds their trigger kinds to the completed
// list, so a step that has ended is not offered again for its event.
bool TutorialController::TryWaitForEventStep(TriggerType type, GameEventsManager::EventType eventType)
{
    if (!TUTORIAL_ENABLED)
        return false;
    const std::string key = std::to_string(_services.eventId ? _services.eventId(eventType) : 0);
    for (const Step& step : _steps)
        if (step.trigger.type == type && step.trigger.id == key && !IsCompleted(step.id)) {
            WaitForStep(&step);
            return true;
        }
    return false;
}

bool TutorialController::TryShowFirstLevelWinEventStep(GameEventsManager::EventType eventType)
{
    return TryWaitForEventStep(TriggerType::FirstLevelWinEvent, eventType);
}

bool TutorialController::TryShowFirstEventRewardGivenStep(GameEventsManager::EventType eventType)
{
    return TryWaitForEventStep(TriggerType::FirstEventRewardGiven, eventType);
}

bool TutorialController::TryShowFirstLevelLoseEventStep(GameEventsManager::EventType eventType)
{
    return TryWaitForEventStep(TriggerType::FirstLevelLoseEvent, eventType);
}

bool TutorialController::TryShowFirstEnterEventStep(GameEventsManager::EventType eventType)
{
    return TryWaitForEventStep(TriggerType::FirstEnterEvent, eventType);
}

// The trigger's id is not compared here: the kind alone picks the step. With the callbacks made by
// Game the pass is reported as touched, so nothing is shown.
bool TutorialController::TryWaitForBattlePassStep(TriggerType type, bool passUntouched)
{
    if (!TUTORIAL_ENABLED || !passUntouched)
        return false;
    for (const Step& step : _steps)
        if (step.trigger.type == type && !IsCompleted(step.id)) {
            WaitForStep(&step);
            return true;
        }
    return false;
}

bool TutorialController::TryShowFirstEnterBattlePassEventStep()
{
    // Tests the short pass, as the first-entry step of the short pass does.
    return TryWaitForBattlePassStep(TriggerType::BattlePassFirstEventEnter,
                                    _services.shortBattlePassUntouched && _services.shortBattlePassUntouched());
}

bool TutorialController::TryShowFirstEnterShortBattlePassEventStep()
{
    return TryWaitForBattlePassStep(TriggerType::BattlePassShortFirstEventEnter,
                                    _services.shortBattlePassUntouched && _services.shortBattlePassUntouched());
}

bool TutorialController::TryShowFirstEnterShortQuestBattlePassEventStep()
{
    return TryWaitForBattlePassStep(TriggerType::BattlePassShortQuestFirstEventEnter,
                                    _services.shortQuestBattlePassUntouched
                                        && _services.shortQuestBattlePassUntouched());
}

// Windows are told apart by name. A start window in debug mode brings up no step; the cast can
// fail, and a window of another type under that name counts as not in debug mode.
void TutorialController::WindowOpenedHandler(BaseWindow* window)
{
    if (!window)
        return;
    const std::string& name = window->Name();
    if (name == StartLevelWindow::PREFAB) {
        _startWindow = window;
        const auto* start = dynamic_cast<const StartLevelWindow*>(window);
        if (!(start && start->DebugMode()))
            TryShowLevelStartWindowOpenedState(_services.playerLevelId ? _services.playerLevelId() : 0);
    } else if (name == "MysteryCaseMainWindow") {
        TryShowMysteryCaseMainWindowOpenedState();
    }
}

// Takes the handle by reference so the member itself is emptied. An empty handle is fine, so
// callers need not check first.
void TutorialController::KillTween(Engine::SequencePtr& tween)
{
    if (tween)
        tween->Kill();
    tween.reset();
}

} // namespace Norvellan::Game
