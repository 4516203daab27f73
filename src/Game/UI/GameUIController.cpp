/*
 * Switches the game's UI between location, level, event and empty states and decides what the
 * escape key does. Init builds the managers and presenters the switch methods rely on, so it comes
 * before them; Activate then subscribes to window events and the per-frame update. An opening
 * window hides the panels of a location or event, and closing the last one shows them again.
 * Showing prepares a parallel process of panel steps that starts once the window chain ends.
 * Callbacks that can outlive the controller check a shared alive flag first.
 */
#include "Game/UI/GameUIController.h"

#include "App/App.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/Syslog.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Processes/ParallelProcess.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/App.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/ShowroomEventController.h"
#include "Game/Player/Controllers/SpecialOffers/SpecialOfferExtensions.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/Location/QuestsCutscenesController.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Server/AdminRewardTakes.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/Components/DecorSelector.h"
#include "Game/UI/Components/LevelPopupText.h"
#include "Game/UI/HiderController.h"
#include "Game/UI/ImmobileUIController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Game/UI/LoaderOverlayManager.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Overlays/StandInOverlays.h"
#include "Game/UI/Panels/LevelBoostPanel.h"
#include "Game/UI/Panels/OverlayPanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/UI/Panels/QuestReminderIcoController.h"
#include "Game/UI/Panels/ReminderPanelsController.h"
#include "Game/UI/Presenters/BalloonItemPresenter.h"
#include "Game/UI/Presenters/DecorSelectorPresenter.h"
#include "Game/UI/Presenters/LevelPopupTextPresenter.h"
#include "Game/UI/Presenters/SpecialOffersPresenter.h"
#include "Game/UI/Processes/QuillmereUiProcess.h"
#include "Game/UI/Utils.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/WindowManager.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"
#include "Ui/EventSystem.h"
#include "Ui/RectTransform.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

namespace {

// Returned by reference, so that the constructor, the destructor and Dispose can all write the one
// slot.
GameUIController*& GameUIControllerCurrent()
{
    static GameUIController* instance = nullptr;
    return instance;
}

// Null without a control library; callers take that as the feature being off.
const ControlClient* GameUIControllerClient()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    return control ? control->Client() : nullptr;
}

} // namespace

GameUIController::GameUIController(Engine::SceneCamera* uiCamera, Engine::RectTransform* uiCanvas,
                                   Engine::RectTransform* uiLowerLayer, Engine::RectTransform* uiUpperLayer)
    : _uiCamera(uiCamera), _uiCanvas(uiCanvas), _uiLowerLayer(uiLowerLayer), _uiUpperLayer(uiUpperLayer)
{
    // The newest controller takes the slot, even from one that still exists.
    GameUIControllerCurrent() = this;
}

GameUIController::~GameUIController()
{
    *_alive = false;
    // The alive flag has already fallen here, so callbacks holding a copy of it leave this object
    // alone from now on.
    if (_isActive)
        Deactivate();
    // A newer controller may hold the slot by now, and clearing it then would lose that one.
    if (GameUIControllerCurrent() == this)
        GameUIControllerCurrent() = nullptr;
}

void GameUIController::LetHeldBackOffersShow()
{
    if (GameUIController* ui = Instance())
        ui->SpecialOfferShowIsForbidden = false;
}

GameUIController* GameUIController::Instance()
{
    return GameUIControllerCurrent();
}

Engine::Event<>& GameUIController::OnEscapeDown()
{
    // Belongs to no instance, so it outlives each controller, and a handler left on it would too;
    // DetachListeners takes this controller's own off.
    static Engine::Event<> event;
    return event;
}

void GameUIController::Init(std::unique_ptr<Game::PanelManager> panelManager,
                            std::unique_ptr<Game::OverlayManager> overlayManager, Core::IAssetFactory* ui)
{
    // Checked before anything is moved or assigned, so a refused Init leaves the controller as it
    // was. The switch methods use the panel manager without a null check and count on this.
    if (!panelManager || !overlayManager)
        throw std::invalid_argument("GameUIController::Init: a panel manager and an overlay manager are required");
    // A caller that passes no factory gets the main UI package, if the assets controller exists.
    if (!ui)
        if (const GameAssetsController* assets = GameAssetsController::Instance())
            ui = assets->MainUi().get();
    _uiPackage = ui;
    _panelManager = std::move(panelManager);
    _overlayManager = std::move(overlayManager);
    _panelManager->Init(_uiLowerLayer, ui);
    _overlayManager->Init(_uiUpperLayer);
    _overlayManager->SetUiFactory(ui);

    Engine::RectTransform* popup = LevelConditionItem::MakeRect("LevelPopupText", *_uiLowerLayer, {}, {});
    _levelPopupTextPresenter
        = std::make_unique<Game::LevelPopupTextPresenter>(popup->GetGameObject().AddComponent<LevelPopupText>());
    Engine::RectTransform* selector = LevelConditionItem::MakeRect("DecorSelector", *_uiLowerLayer, {}, {});
    auto* decorSelector = selector->GetGameObject().AddComponent<DecorSelector>();
    _decorSelectorPresenter = std::make_unique<Game::DecorSelectorPresenter>(decorSelector);
    if (ui)
        decorSelector->Init(ui->GetSprite("ui-loading-ring", true));
    _specialOffersPresenter = std::make_unique<Game::SpecialOffersPresenter>();
    _specialOffersPresenter->ClearTweenSequences();
    _balloonItemPresenter = std::make_unique<Game::BalloonItemPresenter>(_uiLowerLayer);
    _reminderPanelsController = std::make_unique<ReminderPanelsController>(_uiLowerLayer);
    // Looked up once and kept, so EnableEventSystem can still reach the object after
    // DisableEventSystem made it inactive.
    _eventSystem = Engine::GameObject::Find(EVENT_SYSTEM_NAME);
}

void GameUIController::Activate()
{
    // A second Activate would subscribe everything twice and overwrite the first handles, which
    // could then no longer be removed.
    if (_isActive)
        return;
    _isActive = true;
    AttachListeners();
    Core::Juggler::AddUpdateHandler(this);
}

void GameUIController::Deactivate()
{
    if (!_isActive)
        return;
    _isActive = false;
    DetachListeners();
    Core::Juggler::RemoveUpdateHandler(this);
}

void GameUIController::AttachListeners()
{
    _escapeHandle = OnEscapeDown().Add([this] { OnDown_EscapeBtn(); });
    if (WindowManager* windows = WindowManager::Instance()) {
        _windowOpeningHandle = windows->OnWindowOpeningEvent.Add([this](BaseWindow* window) {
            WindowOpeningHandler(window);
        });
        _allClosedHandle = windows->OnAllWindowsClosedEvent.Add([this] { AllWindowsClosedHandler(); });
        // Closing and closed share one handler, so it can run twice for one closing.
        // ShowQuillmereUI and ShowShowroomUI cope by killing an unfinished process before they
        // build a new one.
        _allClosingHandle = windows->OnAllWindowsClosingEvent.Add([this] { AllWindowsClosedHandler(); });
    }
    if (_panelManager)
        _panelManager->RegisterListeners();
}

void GameUIController::DetachListeners()
{
    // Only its own handler: the preview overlays' stay subscribed.
    OnEscapeDown().Remove(std::exchange(_escapeHandle, 0));
    if (WindowManager* windows = WindowManager::Instance()) {
        windows->OnWindowOpeningEvent.Remove(std::exchange(_windowOpeningHandle, 0));
        windows->OnAllWindowsClosedEvent.Remove(std::exchange(_allClosedHandle, 0));
        windows->OnAllWindowsClosingEvent.Remove(std::exchange(_allClosingHandle, 0));
        // This one is added by SwitchToLocation and not by AttachListeners, so it is often not
        // there.
        if (_confirmClosedHandle)
            windows->OnAllWindowsClosedEvent.Remove(std::exchange(_confirmClosedHandle, 0));
    }
    if (_panelManager)
        _panelManager->RemoveListeners();
}

void GameUIController::Dispose()
{
    // Listeners come off first, so window events and frames no longer reach the parts while they
    // are being disposed.
    Deactivate();
    if (_panelManager)
        _panelManager->Dispose();
    if (_overlayManager)
        _overlayManager->Dispose();
    if (_balloonItemPresenter)
        _balloonItemPresenter->Dispose();
    if (_decorSelectorPresenter)
        _decorSelectorPresenter->Dispose();
    if (_specialOffersPresenter)
        _specialOffersPresenter->Dispose();
    if (_levelPopupTextPresenter)
        _levelPopupTextPresenter->Dispose();
    if (_reminderPanelsController)
        _reminderPanelsController->Dispose();
    if (LoaderOverlayManager::IsInitialized())
        LoaderOverlayManager::Dispose();
    _uiLowerLayer = nullptr;
    _uiUpperLayer = nullptr;
    if (GameUIControllerCurrent() == this)
        GameUIControllerCurrent() = nullptr;
}

void GameUIController::Update()
{
    const Engine::EventSystem* system = _eventSystem ? _eventSystem->GetComponent<Engine::EventSystem>() : nullptr;
    // The press goes out as an event, so this controller's OnDown_EscapeBtn gets it the same way
    // as other subscribers do.
    if (system && system->BackKeyDown() && !OnEscapeDown().Empty())
        OnEscapeDown().Raise();
    // The boost panel's level hider hands the board's next press to the boost.
    if (system && _panelManager && _panelManager->levelBoosts)
        _panelManager->levelBoosts->Update(system->GetInput());
}

IHammerRecommendPanel* GameUIController::LevelBoostPanel()
{
    // The panel manager keeps ownership; null before Init or while there is no boost panel.
    return _panelManager ? _panelManager->levelBoosts.get() : nullptr;
}

void GameUIController::EnableEventSystem()
{
    if (_eventSystem)
        _eventSystem->SetActive(true);
}

void GameUIController::DisableEventSystem()
{
    if (_eventSystem)
        _eventSystem->SetActive(false);
}

bool GameUIController::EventSystemActive() const
{
    return _eventSystem && _eventSystem->ActiveSelf();
}

void GameUIController::SwitchToLocation()
{
    // _stateTemp remembers the last location or event. SwitchToLevel and SwitchToEmpty leave it
    // alone, so a level can still tell where it was entered from.
    _state = _stateTemp = EUIState::location;
    _levelPopupTextPresenter->Deactivate();
    _panelManager->HideLevelUI();
    SpecialOfferShowIsForbidden = false;
    WindowManager* windows = WindowManager::Instance();
    // With no window in the way the panels show at once; otherwise they wait for the last window
    // to close.
    if (!windows || !windows->HasOpenedWindows()) {
        ShowQuillmereUI(false);
        return;
    }
    // Switching here twice before the windows close must not leave two handlers, of which only the
    // later could be removed.
    if (!_confirmClosedHandle)
        _confirmClosedHandle = windows->OnAllWindowsClosedEvent.Add([this] { ShowQuillmereUIAfterConfirmClosed(); });
    // While this is set ShowQuillmereUI returns at once, so AllWindowsClosedHandler cannot show
    // the panels ahead of the one-time handler.
    _needCloseConfirmWindow = true;
}

void GameUIController::ShowQuillmereUIAfterConfirmClosed()
{
    // The handler serves one closing only and takes itself off.
    if (WindowManager* windows = WindowManager::Instance())
        windows->OnAllWindowsClosedEvent.Remove(std::exchange(_confirmClosedHandle, 0));
    // Has to fall before the call below, which would otherwise return without showing anything.
    _needCloseConfirmWindow = false;
    ShowQuillmereUI(false);
}

void GameUIController::SwitchToLevel(bool debugMode)
{
    bool idInfoPanel = false;
    bool isShowroom = false;
    // From the showroom event both flags are true, from the hardcore event only idInfoPanel is,
    // and from a location neither. Debug mode ignores the origin and leaves both false.
    if (!debugMode) {
        idInfoPanel = _stateTemp == EUIState::showroomEvent || _stateTemp == EUIState::hardcoreEvent;
        isShowroom = _stateTemp == EUIState::showroomEvent;
    }
    _state = EUIState::level;
    _levelPopupTextPresenter->Activate();
    HideQuillmereUI();
    _panelManager->ShowLevelUI(idInfoPanel, isShowroom);
}

void GameUIController::SwitchToEmpty()
{
    _state = EUIState::empty;
    // Checked for null here, unlike in the other switches, but the panel manager below still has
    // to exist.
    if (_levelPopupTextPresenter)
        _levelPopupTextPresenter->Deactivate();
    HideQuillmereUI();
    _panelManager->HideLevelUI();
    _panelManager->HideShowroomUI();
    _panelManager->HideHardcorePanels();
}

void GameUIController::SwitchToShowroomEvent()
{
    _state = _stateTemp = EUIState::showroomEvent;
    ShowShowroomUI();
}

void GameUIController::SwitchToHardcoreEvent()
{
    _state = _stateTemp = EUIState::hardcoreEvent;
    _panelManager->ShowHardcoreEventUI();
}

void GameUIController::ShowQuillmereUI(bool forced)
{
    if (_needCloseConfirmWindow)
        return;
    // Steps of an earlier showing must not run on beside the new ones.
    if (_showQuillmereUIParallelProcess)
        _showQuillmereUIParallelProcess->KillIfIncomplete();
    // Only filled here: it stays in Standby until ExecuteUI starts it, possibly much later, when
    // the window chain has ended.
    _showQuillmereUIParallelProcess = std::make_unique<Core::ParallelProcess>(false, std::string());
    Core::ParallelProcess& process = *_showQuillmereUIParallelProcess;
    process.AddItem(_panelManager->GetShowQuillmereUIProcess());
    // The two async steps get a done callback to report through; the sync steps below simply run.
    process.AddAsyncAction([this](Core::Process::DoneCallback done) { _panelManager->TryShowSkinSmallPanel(done); });
    process.AddAsyncAction([this](Core::Process::DoneCallback done) { _panelManager->TryShowMapPanel(done); });
    process.AddSyncAction([this] { _reminderPanelsController->TryShowReminderPanels(); });
    process.AddSyncAction([this] { _balloonItemPresenter->Show(); });

    const QuestsCutscenesController* cutscenes = QuestsCutscenesController::Instance();
    WindowManager* windows = WindowManager::Instance();
    // A forced showing, a running cutscene or a missing window manager skips the window chain and
    // starts the panels at once. Otherwise the chain goes first and its end starts them.
    if (forced || (cutscenes && cutscenes->IsCutsceneShowing) || !windows)
        ExecuteUI(forced);
    else
        windows->BeginWindowChainProcess(std::make_shared<QuillmereUiProcess>(), [this, alive = _alive, forced] {
            if (*alive)
                ExecuteUI(forced);
        });

    // Decor, quest and immobile panels are not part of the process: they are asked to show right
    // away, without waiting for the chain.
    if (SceneDecorController* decor = SceneDecorController::Instance()) {
        decor->TryShowReminders();
        decor->StartDelayAutoInteraction();
    }
    if (QuestReminderIcoController* quests = QuestReminderIcoController::Instance())
        quests->TryShowQuestReminders();
    if (ImmobileUIController* immobile = ImmobileUIController::Instance())
        immobile->TryShowPanels();
}

void GameUIController::ExecuteUI(bool forced)
{
    // A chain can end after Deactivate; the controller then still exists but must not bring panels
    // up.
    if (!_isActive)
        return;
    // The newest process: a later ShowQuillmereUI replaced the one this chain was for.
    Core::ParallelProcess* process = _showQuillmereUIParallelProcess.get();
    // Two showings in a row can leave two chains but one newest process. The first chain to end
    // starts it; the second finds it out of Standby and leaves it, so the steps run once.
    if (process && process->CurrentState() == Core::Process::State::Standby)
        process->Execute([this, forced] { FinalizeShowQuillmereUiProcess(forced); });
}

void GameUIController::FinalizeShowQuillmereUiProcess(bool forced)
{
    _panelManager->FinalizeShowQuillmereUiProcess(OnWindowsChainEnd, forced);
}

void GameUIController::HideQuillmereUI()
{
    // Killed before anything is hidden, so that a showing still under way cannot bring panels back
    // afterwards.
    if (_showQuillmereUIParallelProcess)
        _showQuillmereUIParallelProcess->KillIfIncomplete();
    _panelManager->HideQuillmereUI();
    if (_reminderPanelsController)
        _reminderPanelsController->Hide();
    if (_balloonItemPresenter)
        _balloonItemPresenter->Hide();
    if (SceneDecorController* decor = SceneDecorController::Instance()) {
        // Undoes what ShowQuillmereUI started on the decor, so the two methods have to be kept in
        // step.
        decor->StopDelayAutoInteraction();
        decor->HideReminders();
    }
    if (QuestReminderIcoController* quests = QuestReminderIcoController::Instance())
        quests->HideReminders();
    if (ImmobileUIController* immobile = ImmobileUIController::Instance())
        immobile->HidePanels();
}

void GameUIController::ShowShowroomUI()
{
    if (_showShowRoomUIParallelProcess)
        _showShowRoomUIParallelProcess->KillIfIncomplete();
    _showShowRoomUIParallelProcess = std::make_unique<Core::ParallelProcess>(false, std::string());
    _showShowRoomUIParallelProcess->AddItem(_panelManager->GetShowroomProcess());
    auto chain = std::make_shared<Core::SerialProcess>(false, std::string());
    // The chain's single step may offer lives for an advert; the showroom panels wait until it
    // reports done.
    chain->AddAsyncAction([this](Core::Process::DoneCallback done) { TryShowShowroomLivesForAdsWindow(done); });
    if (WindowManager* windows = WindowManager::Instance())
        windows->BeginWindowChainProcess(chain, [this, alive = _alive] {
            // The chain may end after this controller is destroyed, so the flag is read before any
            // member is touched.
            if (*alive)
                ExecuteShowroomUI();
        });
    else
        ExecuteShowroomUI();
}

void GameUIController::ExecuteShowroomUI()
{
    if (!_isActive)
        return;
    Core::ParallelProcess* process = _showShowRoomUIParallelProcess.get();
    // As in ExecuteUI, a process already started or finished is not started again.
    if (process && process->CurrentState() == Core::Process::State::Standby)
        process->Execute();
}

void GameUIController::WindowOpeningHandler(BaseWindow*)
{
    switch (_state) {
    case EUIState::location:
        HideQuillmereUI();
        break;
    case EUIState::showroomEvent:
        _panelManager->HideShowroomUI();
        break;
    case EUIState::hardcoreEvent:
        _panelManager->HideHardcorePanels();
        break;
    // A level keeps its UI under an open window, so AllWindowsClosedHandler has nothing to bring
    // back for it either.
    case EUIState::level:
    case EUIState::empty:
        break;
    }
}

void GameUIController::AllWindowsClosedHandler()
{
    switch (_state) {
    case EUIState::hardcoreEvent:
        _panelManager->ShowHardcoreEventUI();
        break;
    case EUIState::showroomEvent:
        // The state can say showroom while its scene is not there; the panels show only with the
        // scene.
        if (SceneController::ShowroomEventScene())
            ShowShowroomUI();
        break;
    case EUIState::location:
        // A location in any state but idle gets no panels from here, even though its windows are
        // closed.
        if (const LocationScene* location = SceneController::CurrentLocation();
            location && location->GetCurrentState() == LocationScene::IDLE_STATE)
            ShowQuillmereUI(false);
        break;
    case EUIState::level:
    case EUIState::empty:
        break;
    }
}

void GameUIController::OnDown_EscapeBtn()
{
    // The checks run from what covers the most down to quitting the app, and the first that
    // applies uses up the press. One press therefore closes one thing at most.
    if (Overlay* current = _overlayManager ? _overlayManager->CurrentOpenedOverlay() : nullptr) {
        // Only while the jackpot shows: a jackpot once made and closed no
        // longer keeps the key from every later overlay.
        const Game::JackpotOverlay* jackpot = _overlayManager->JackpotOverlay();
        if (jackpot && jackpot->IsOpened)
            return;
        // The key is swallowed: this overlay stays until something other than escape closes it.
        if (dynamic_cast<BankLoadingOverlay*>(current))
            return;
        // The advert overlay decides for itself what the key does, so it is not simply hidden like
        // the others.
        if (auto* advert = dynamic_cast<LevelDoneAdOverlay*>(current)) {
            advert->HandleEscapeClick();
            return;
        }
        current->Hide();
        return;
    }
    if (LoaderOverlayManager::Instance().LoaderCovers())
        return;
    // The start-up curtain hides the location chain's first windows: the key
    // would close one the player never saw.
    if (const HiderController* hiders = HiderController::Instance();
        hiders && hiders->Hider() && !hiders->Hider()->IsHidden())
        return;
    if (_panelManager && !_panelManager->ActiveOverlayPanels.empty()) {
        // Only the front panel hears the press; the next one needs another.
        _panelManager->ActiveOverlayPanels.front()->OnCloseTriggered();
        return;
    }
    WindowManager* windows = WindowManager::Instance();
    if (windows && windows->HasOpenedWindows()) {
        windows->CloseCurrent(false);
        return;
    }
    // Between two windows of a chain none is open. Without this test a press in that gap would
    // fall through to a quit window.
    if (windows && windows->HasWindowsChain)
        return;
    GameWindowManager* gameWindows = GameWindowManager::Instance();
    // A level ends the search here in every case, so the app's quit window cannot open from a
    // level. Its own quit window needs a round in progress.
    if (_state == EUIState::level) {
        const Match3Scene* scene = SceneController::Match3Scene();
        if (scene && scene->M3RoundPlayingInProgress() && gameWindows)
            gameWindows->OpenLevelQuitWindow(true);
        return;
    }
    const ControlClient* client = GameUIControllerClient();
    // The quit window is switched by the control library; without its client data the key does
    // nothing here.
    if (!client || !client->useAppQuit || !gameWindows)
        return;
    gameWindows->OpenQuitWindow(
        [] {
            if (TutorialController* tutorial = TutorialController::instance())
                tutorial->ShowTutorial();
        },
        [this, alive = _alive] {
            Core::Syslog::LogWarning(APP_EXIT_LOG);
            // quitApplication is a member, so the flag is tested before it. With the controller
            // gone or no hook set, the app quits directly.
            if (*alive && quitApplication)
                quitApplication();
            else if (Engine::App* app = Engine::App::Instance())
                app->Quit();
        },
        false);
}

void GameUIController::TryShowAdminDropWindow(std::function<void()> onDone)
{
    Server::GameRequestController* requests = Server::GameRequestController::Instance();
    Player* player = Player::Instance();
    GameWindowManager* windows = GameWindowManager::Instance();
    // Whatever is missing, onDone still runs, so a caller waiting on this step can go on. Rewards
    // in the list stay there for a later call.
    if (!Core::InternetChecker::IsConnectionAvailable() || !requests || requests->rewards.empty() || !player
        || !player->Drop || !windows) {
        if (onDone)
            onDone();
        return;
    }
    // Out of the list before its window opens: a restart of the step shows only the others.
    Server::AuthorizeResponse::ResponseReward reward = std::move(requests->rewards.front());
    requests->rewards.erase(requests->rewards.begin());
    // With a recorded reward A and a new reward B, A is reported again and dropped, and the
    // repeated call credits B and opens its window. When that window is done the list is empty and
    // onDone runs.
    if (Server::AdminRewardTakes::IsRecorded(reward.id)) {
        // Credited already, its take unconfirmed: the server grants it again
        // until it hears of the take. Tell it again; credit and show nothing.
        Server::AdminRewardTakes::Take(reward.id);
        TryShowAdminDropWindow(std::move(onDone));
        return;
    }
    // The credit happens before the window opens, so it does not depend on the window being
    // closed; the window gets the transaction's id.
    const int transactionId = player->Drop->ApplyAnimatedDrop(Drops(reward.drop));
    // Recorded with the credit, so no failed take can credit it twice.
    Server::AdminRewardTakes::Take(reward.id);
    Core::Debug::Log("GameUIController:: TryShowAdminReward");
    windows->OpenAdminDropWindow(reward.title, reward.text, reward.drop, transactionId,
                                 [this, alive = _alive, onDone = std::move(onDone)] {
                                     if (*alive)
                                         TryShowAdminDropWindow(onDone);
                                 },
                                 true);
}

void GameUIController::TryShowShowroomLivesForAdsWindow(std::function<void()> onDone)
{
    const TutorialController* tutorial = TutorialController::instance();
    Player* player = Player::Instance();
    const BaseScene* previous = SceneController::PreviousScene();
    const ControlClient* client = GameUIControllerClient();
    GameWindowManager* windows = GameWindowManager::Instance();
    // The offer is for a player just back from a lost match with no tutorial playing. The lives
    // have to equal the trigger exactly: with a trigger of 0, a count of 0 opens the window and 1
    // does not. Each pointer is tested before it is used, so the order of the terms matters.
    const bool open = (!tutorial || !tutorial->IsTutorialPlaying()) && player && player->Levels
                      && player->Levels->IsLastLevelFailed() && previous
                      && previous->SceneName() == Match3Scene::SCENE_NAME && player->Ads
                      && player->Ads->CanShowAds(EAdsPlace::LivesShowroom, true).IsAvailable()
                      && player->Ads->CanShowFailLivesWindow() && player->Lives && client
                      && client->livesForAdsOnFail && player->Lives->Count() == client->livesForAdsOnFail->trigger
                      && windows;
    if (!open) {
        // Nothing to offer still has to finish the chain's step, or the showroom panels would keep
        // waiting.
        if (onDone)
            onDone();
        return;
    }
    player->Ads->OnShowShowroomFailLivesWindow();
    // From here the window holds onDone, so this method does not call it itself.
    windows->OpenShowroomLivesBuyForAdsWindow(std::move(onDone), true);
}

void GameUIController::TryShowSpecialOfferWindow(BankType bankType)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!windows)
        return;
    const App* app = App::Instance();
    const Core::PurchasingService* purchasing = app ? app->PurchasingService() : nullptr;
    const Player* player = Player::Instance();
    // The offer is looked up only once purchasing is initialized, so an unready store and an
    // unready offer both end in the alert below.
    BaseSpecialOfferController* offer = purchasing && purchasing->IsInitialized() && player && player->SpecialOffers
                                            ? player->SpecialOffers->GetOffer(bankType)
                                            : nullptr;
    if (!offer || !offer->IsReadyToShow(-1)) {
        windows->OpenInternetAlertWindow({}, true);
        return;
    }
    // The subscription's window is no reminder's: its button and a due reward open it.
    if (bankType == BankType::SubscriptionDisposable)
        windows->OpenSubscriptionOfferWindow(true, {});
    else if (!SpecialOffersPresenter::OpenSpecialOfferWindow(*windows, bankType, true, {}))
        return;
    // Reached only when a window was opened; if the presenter opens none, the method has returned
    // and the offer is not marked as shown.
    SpecialOfferExtensions::AddPlaceTag(*offer);
    offer->OnShowSpecialWindow();
}

void GameUIController::TryGoToShowroom(std::function<void()> callback, bool useQueueValue)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    const Player* player = Player::Instance();
    if (!windows || !player)
        return;
    // Lives, connection and event data are checked in this order, and the first that fails opens
    // its own window in place of the showroom. The first two windows take the callback along.
    if (!player->CanStartShowroomLevel()) {
        windows->OpenShowroomLivesBuyWindow(std::move(callback), useQueueValue);
        return;
    }
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        windows->OpenInternetAlertWindow(std::move(callback), useQueueValue);
        return;
    }
    const ShowroomEventController* showroom = player->ShowroomEvent();
    if (!showroom || !showroom->IsReadyToShow()) {
        windows->OpenBundlesDownloadWindow(useQueueValue);
        return;
    }
    // StartShowroom: from a location the event's scene takes over; elsewhere its level's start window.
    const BaseScene* current = SceneController::CurrentScene();
    App* app = App::Instance();
    // The current scene may be null, as may the app; both cases go to the start window instead.
    if (current && SceneController::IsLocationScene(current) && app)
        app->StartShowroomEvent();
    else
        windows->OpenStartLevelWindow(showroom->GetLevel(), {}, false);
}

void GameUIController::ToUpperUiLayer(Engine::GameObject* object, bool worldPositionStays)
{
    UI::Utils::SetUiLayer(_uiUpperLayer, object, worldPositionStays);
}

Engine::Vector2 GameUIController::UIToCanvasPosition(const Engine::Transform& transform, bool fromBottomLeft) const
{
    return UI::Utils::UIToCanvasPosition(*_uiCanvas, transform, fromBottomLeft);
}

Engine::Vector2 GameUIController::ConvertToCanvasPosition(Engine::Vector2 screenPosition, bool fromBottomLeft) const
{
    return UI::Utils::ScreenToCanvasPosition(_uiCamera, *_uiCanvas, screenPosition, fromBottomLeft);
}

Engine::Vector2 GameUIController::WorldToCanvasPosition(Engine::Vector3 worldPosition,
                                                        const Engine::SceneCamera& worldCamera,
                                                        bool fromBottomLeft) const
{
    // Only x and y count: a point at (3, 5, 9) is converted as (3, 5).
    return UI::Utils::WorldToCanvasPosition(worldCamera, *_uiCanvas, {worldPosition.x, worldPosition.y}, fromBottomLeft);
}

void GameUIController::CloseAllWindows(bool immediate, bool destroyObj)
{
    if (WindowManager* windows = WindowManager::Instance()) {
        // The chain and the queue go before the open windows, so that closing those does not bring
        // up the next one waiting.
        windows->EndWindowChainProcess(destroyObj);
        windows->ClearQueue(destroyObj);
        windows->CloseAllWindows(immediate, destroyObj);
    }
}

void GameUIController::CloseLevelQuitWindow()
{
    if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->CloseLevelQuitWindow();
}

void GameUIController::ReloadLevelConditionPanel()
{
    // Does nothing before Init or while there is no condition panel, so callers need not check.
    if (_panelManager && _panelManager->levelConditionPanel)
        _panelManager->levelConditionPanel->Reload();
}

} // namespace Norvellan::Game
