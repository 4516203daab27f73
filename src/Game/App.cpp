/*
 * Runs the game's root object, which creates the state machine and steers the game between
 * starting, scene transitions and play. Awake subscribes to outside signals, Start builds the data
 * the states share and enters the starting state, and OnStartingDone applies the loaded settings
 * and lets the first scene play. A level asks to end or to be replayed through a shell object that
 * puts the request off by a frame. Pause, focus and quit arrive through Juggler handlers, which
 * OnDestroy or the destructor takes off again.
 */
#include "Game/App.h"

#include "App/App.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/Syslog.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Server/RequestController.h"
#include "CommonCore/Storage/UniversalFile.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Core/Log.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/GoalLevelMech.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Game/Analytics/AnalyticsServices.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/LoadingProgressData.h"
#include "Game/Assets/AssetsManager.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Debugging/GameDebugLogger.h"
#include "Game/Debugging/SkipperWidget.h"
#include "Game/Ftue/FtueLogController.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/NativeModules/Purchasing/GamePurchasingService.h"
#include "Game/Notifications/NotificationService.h"
#include "Game/Platform/AlertDialog.h"
#include "Game/Platform/Letterbox.h"
#include "Game/Platform/WatchSession.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/ShowroomEventController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"
#include "Game/Scenes/Match3/IMatch3Shell.h"
#include "Game/Scenes/Match3/LiveMatch3Services.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Match3SceneHost.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Server/Responses/InitConnectionResponse.h"
#include "Game/Settings/SettingsController.h"
#include "Game/States/AppStateFactory.h"
#include "Game/States/AppStateMachine.h"
#include "Game/States/Match3SceneTransitionAppState.h"
#include "Game/States/StartingAppState.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Overlays/FatalErrorOverlay.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/UI/WelcomeScreen.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/StandInLevelWindows.h"
#include "Game/Windows/StartLevelEventData.h"
#include "Game/Windows/StartLevelWindow.h"
#include "Helpers/NVExtension.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Ui/EventSystem.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

// Set by the constructor and cleared by the destructor; it does not own the App. Deferred
// callbacks look the App up through it when they run, since the root may be gone by then.
App* g_app = nullptr;

constexpr const char* DISK_FULL_TITLE = "Not enough space";
constexpr const char* DISK_FULL_TEXT = "Clear up some space and restart the game.";
constexpr const char* DISK_FULL_BUTTON = "Try again";
constexpr const char* INTERNET_METADATA_KEY = "isInternetAvailable";
constexpr float APP_UI_CAMERA_LEVEL_SIZE = 4.8f;
constexpr int APP_TARGET_FRAME_RATE = 60;

// Kept outside the App object, so the static accessors work on one value for the whole process.
int g_appTargetFrameRate = APP_TARGET_FRAME_RATE;
// Made on first use and independent of the App object, so the values stay readable after the root
// is gone.
std::map<std::string, std::string>& AppCrashMetadata()
{
    static std::map<std::string, std::string> metadata;
    return metadata;
}

// Depth-first: a node is tested before its children and the first match wins. Null means that the
// name is nowhere in the subtree.
Engine::GameObject* AppFindNamed(Engine::Transform& transform, const std::string& name)
{
    if (transform.GetGameObject().Name() == name)
        return &transform.GetGameObject();
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (Engine::GameObject* found = AppFindNamed(*transform.GetChild(i), name))
            return found;
    return nullptr;
}

// The root, unless the game is (re)starting.
App* AppOutOfRestart()
{
    App* app = App::Instance();
    // HasStateMachine is asked first because StateMachine() throws while there is none. An App
    // without a state machine passes this test.
    if (!app || (app->HasStateMachine() && app->StateMachine().IsStartingState()))
        return nullptr;
    return app;
}

// The scene's side of the shell, forwarding to the root.
class AppMatch3Shell final : public IMatch3Shell {
public:
    explicit AppMatch3Shell(App& app) : _app(app) {}
    void SetTimeScale(float defaultTimeScale, bool isMatch3) override { _app.SetTimeScale(defaultTimeScale, isMatch3); }
    void ChangeOrthographicSizeUICamera(bool isChange) override { _app.ChangeOrthographicSizeUICamera(isChange); }
    // Asked from inside the round's update: done on the next frame, out of it.
    // A restart begun in between has disposed the level: nothing is left to
    // leave or to play again, and a switch would cut the start-up short.
    void OnMatch3ScreenDone() override
    {
        // The App is looked up when the callback runs instead of being captured, so one destroyed
        // in between is simply not found.
        Core::Juggler::InvokeAfterWaitFrame(
            [] {
                if (App* app = AppOutOfRestart())
                    app->OnMatch3ScreenDone();
            },
            1);
    }
    void TryStartLevel(LevelLibItem* level, std::vector<StartLevelBoostInfo> startBoosts) override
    {
        // The boosts are moved into the callback and out of it again, hence the mutable lambda.
        // The level travels as a plain pointer and has to be valid still on the next frame.
        Core::Juggler::InvokeAfterWaitFrame(
            [level, startBoosts = std::move(startBoosts)]() mutable {
                if (App* app = AppOutOfRestart())
                    app->TryStartLevel(level, std::move(startBoosts));
            },
            1);
    }
    void OnMatch3PreparationFailed(const std::string& message) override { _app.OnMatch3PreparationFailed(message); }
    void PlayAppClip(const std::string& clipName, float volume, bool loop, Core::AudioController::EType type) override
    {
        _app.PlayAppClip(clipName, volume, loop, type);
    }

private:
    // The App owns the shell, so a plain reference is enough as long as the shell is not used
    // beyond the App's life.
    App& _app;
};

} // namespace

App* App::Instance() { return g_app; }

App::App()
{
    // Checked before anything is made, so a second App throws and leaves the first in place. The
    // destructor of an object whose constructor threw does not run.
    if (g_app)
        throw std::logic_error("there must be only one App!");
    g_app = this;
    _match3Shell = std::make_unique<AppMatch3Shell>(*this);
    _skipper = std::make_unique<SkipperWidget>();
}

App::~App()
{
    // Covers an App destroyed while its handlers are still on; after OnDestroy the flag is false
    // and nothing is removed twice.
    if (_handlersAdded) {
        Core::Juggler::RemovePauseHandler(this);
        Core::Juggler::RemoveFocusHandler(this);
        Core::Juggler::RemoveQuitHandler(this);
    }
    if (FatalErrorOverlay* overlay = _fatalErrorOverlay.Get())
        overlay->Dispose();
    // HostMatch3Scene makes the level windows before the host; here they go in the opposite order.
    _match3Host.reset();
    _levelWindows.reset();
    // The states go before the scene data they read.
    _stateMachine.reset();
    // The state machine was built on this factory, so the factory goes after it.
    _stateFactory.reset();
    if (g_app == this)
        g_app = nullptr;
}

// Returns a pointer into the map, or null for an unknown key. The text behind the pointer changes
// when the same key is written again, so copy it to keep it.
const std::string* App::CrashMetadata(const std::string& key)
{
    const auto found = AppCrashMetadata().find(key);
    return found == AppCrashMetadata().end() ? nullptr : &found->second;
}

int App::TargetFrameRate() { return g_appTargetFrameRate; }

// Hands out the pointer that InitPurchasing publishes; null before Start has made the internal
// data.
Core::PurchasingService* App::PurchasingService() const
{
    return _internalData ? _internalData->purchasingService : nullptr;
}

// Made on first demand and reused while it exists. Without a canvas there is no overlay and the
// answer is null; missing assets do not stop it, as the overlay is then given null for them.
FatalErrorOverlay* App::GetFatalErrorOverlay()
{
    if (FatalErrorOverlay* overlay = _fatalErrorOverlay.Get())
        return overlay;
    if (!_references.uiCanvas)
        return nullptr;
    GameAssetsController* assets = GameAssetsController::Instance();
    _fatalErrorOverlay = PlaceholderOverlay::Create<FatalErrorOverlay>(*_references.uiCanvas,
                                                                       assets ? assets->MainUi().get() : nullptr);
    return _fatalErrorOverlay.Get();
}

AppStateMachine& App::StateMachine()
{
    // Throws instead of answering null, so code that may run before Start asks HasStateMachine
    // first, as TryReloadGame and the resume path do.
    if (!_stateMachine)
        throw std::logic_error("App: the state machine is made when the engine starts the root");
    return *_stateMachine;
}

void App::Awake()
{
    // The handlers capture this, so they must not outlive the App; OnDestroy clears the list that
    // holds them.
    _subscriptions.push_back(Engine::Log::MessageReceived().Subscribe(
        [this](const std::string& message, const std::string& stackTrace, Engine::LogType type) {
            Syslog_Handler(message, stackTrace, static_cast<int>(type));
        }));
    _subscriptions.push_back(Core::UniversalFile::OnDiskFull().Subscribe([this] { OnDiskFull(); }));
    _subscriptions.push_back(
        Core::RequestController::OnGetFatalError().Subscribe([this](int code) { RequestControllerOnOnGetFatalError(code); }));
    // The service is optional. Without it the internet entry keeps the value that Start writes.
    if (Core::OnlineCheckService* online = Core::OnlineCheckService::Instance())
        _subscriptions.push_back(online->OnStatusChanged().Subscribe([this](bool on) { OnChanged_OnlineStatus(on); }));
    // Leads to the same TryStartLevel that a replay asked for by the shell ends in.
    _levelStartSubscription = StartLevelWindow::OnLevelStart().Subscribe(
        [this](const StartLevelEventData& eventData) { TryStartLevel(eventData); });
    _watchCallback = WatchSession::RegisterMessageCallback([this](const std::string& data) { OnReceive_WatchMessage(data); });
    Core::Juggler::AddPauseHandler(this);
    Core::Juggler::AddFocusHandler(this);
    Core::Juggler::AddQuitHandler(this);
    // Tells OnDestroy and the destructor that there are handlers to take off.
    _handlersAdded = true;
}

void App::Start()
{
    // The state factory is given the address of this object, so it must not be replaced while the
    // states live.
    _internalData = std::make_unique<InternalData>();
    InternalData& data = *_internalData;
    data.gameCamera = _references.gameCamera;
    data.uiCamera = _references.uiCamera;
    data.canvasController = _references.canvasController;
    data.screenAspectRatioController = _references.screenAspectRatioController;
    data.uiCanvas = _references.uiCanvas;
    data.uiUpperLayer = _references.uiUpperLayer;
    data.uiLowerLayer = _references.uiLowerLayer;
    data.windowsLayer = _references.windowsLayer;
    data.dialogueLayer = _references.dialogueLayer;
    data.bubblesLayer = _references.bubblesLayer;
    data.zoneRay = _references.zoneRay;
    // The welcome screen the scene already holds.
    Engine::GameObject* found = nullptr;
    // The callback answers false once the name is found: going on would overwrite the hit with the
    // next root's result.
    Engine::SceneManager::ForEachRoot([&found](Engine::GameObject& root) {
        found = AppFindNamed(root.GetTransform(), "WelcomeScreen");
        return found == nullptr;
    });
    // Stays null when no root holds an object of that name.
    data.welcomeScreen = found;
    InitGlobalUtils();
    Letterbox::SetAspectRatio(16, 9);
    _stateFactory = std::make_unique<AppStateFactory>(_internalData.get());
    // Needs the factory made just above; from here on StateMachine() no longer throws.
    _stateMachine = std::make_unique<AppStateMachine>(*_stateFactory);
    // Before the start-up graph: its look-ahead of the next levels reads the
    // player's level order through these.
    _match3Services = std::make_unique<LiveMatch3Services>();
    _stateMachine->SwitchToStartingStateForFirstStart();
    // Gives the connection entry its first value; later ones come through OnChanged_OnlineStatus.
    WriteInternetMetadata(Core::InternetChecker::IsConnectionAvailable());
}

void App::InitGlobalUtils()
{
    // Asked first, so that a Juggler already running is not started a second time.
    if (!Core::Juggler::IsStarted())
        Core::Juggler::Execute();
}

void App::OnDestroy()
{
    Letterbox::Dispose();
    // Zero stands for no registered callback, so it is set back to zero once the callback is taken
    // off.
    if (_watchCallback) {
        WatchSession::UnregisterMessageCallback(_watchCallback);
        _watchCallback = 0;
    }
    _subscriptions.clear();
    _languageSubscription.Reset();
    if (_handlersAdded) {
        Core::Juggler::RemovePauseHandler(this);
        Core::Juggler::RemoveFocusHandler(this);
        Core::Juggler::RemoveQuitHandler(this);
        // Keeps the destructor from removing the same handlers again.
        _handlersAdded = false;
    }
}

void App::OnStartingDone(BaseScene* resultScene)
{
    // Start makes these first; a set that exists is kept across restarts.
    if (!_match3Services)
        _match3Services = std::make_unique<LiveMatch3Services>();
    // The location's play button; a restart made the UI anew.
    _playLevelSubscription.Reset();
    if (GameUIController* ui = GameUIController::Instance(); ui && ui->HasPanelManager())
        _playLevelSubscription = ui->PanelManager().OnPlayLevelClicked.Subscribe([this] { TryShowLevelStart(nullptr); });
    // Follows the settings of the player now loaded; TryReloadGame drops this subscription before
    // a restart.
    if (Player* player = Player::Instance(); player && player->Settings())
        _languageSubscription = player->Settings()->OnLanguageChanged().Subscribe([this] { OnLanguageChanged(); });
    // Goes on with the asset update just when there is a connection and something is left: 40 of
    // 100 continues, 100 of 100 does not.
    if (AssetsManager* assets = AssetsManager::Instance();
        assets && Core::InternetChecker::IsConnectionAvailable() && assets->UpdatedCount() < assets->TotalCount()) {
        assets->SetDownloadIsPaused(false);
        assets->UpdateAssets();
    }
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    // The engine runs at no negative scale: one in the library reads as none.
    _timeScale = client ? std::max(client->timeScale, 0.0f) : 0.0f;
    _timeScaleM3 = client ? std::max(client->timeScaleM3, 0.0f) : 0.0f;
    if (Engine::App* engine = Engine::App::Instance())
        engine->SetTimeScale(_timeScale);
    // Comes last, so the scene begins to play with the time scale and the subscriptions already
    // set.
    StateMachine().SwitchToScenePlayingState(resultScene);
}

void App::OnSceneTransitionDone(BaseScene* resultScene) { StateMachine().SwitchToScenePlayingState(resultScene); }

void App::OnLocationSceneTransitionDone(int locationId)
{
    // The state is switched before the caller is answered, so the callback finds the scene in its
    // playing state and may itself begin another transition.
    StateMachine().SwitchToScenePlayingState(SceneController::GetLocationScene(locationId));
    AnswerLocationTransition();
}

void App::OnLocationSceneTransitionFellBack(BaseScene* leftScene)
{
    StateMachine().SwitchToScenePlayingState(leftScene);
    // The caller's transition has ended: left pending, its callback would run
    // at the end of some later, unrelated location transition.
    AnswerLocationTransition();
}

void App::AnswerLocationTransition()
{
    if (_questForPlay) {
        // The stored quest process comes with the quest chain.
        _questForPlay = nullptr;
    }
    if (_onDoneLocationTransition) {
        // Moved out and cleared before the call: the callback may call StartLocation, which stores
        // a new callback, and clearing afterwards would wipe that one out.
        auto onDone = std::move(_onDoneLocationTransition);
        _onDoneLocationTransition = nullptr;
        onDone();
    }
}

void App::StartLocation(int locationId, QuestLibItem* quest, std::function<void()> onDone)
{
    // Quest and callback are stored ahead of the switch, so they are in place whenever the
    // transition ends. A callback still waiting from an earlier call is replaced and does not run.
    _questForPlay = quest;
    _onDoneLocationTransition = std::move(onDone);
    StateMachine().SwitchToLocationSceneTransitionState(locationId);
}

void App::StartHardcoreEvent() { StateMachine().SwitchToHardcoreEventSceneTransitionState(); }
void App::StartShowroomEvent() { StateMachine().SwitchToShowroomEventSceneTransitionState(); }
void App::StartTestScene() { StateMachine().SwitchToTestSceneTransitionState(); }

namespace {
// A missing last location, or one with an id below 1, falls back to the constant, so the result
// can be handed to the transition as it is.
int AppLastLocationId()
{
    const LocationScene* last = SceneController::LastLocationScene();
    return last && last->LocationId() >= 1 ? last->LocationId() : SceneController::QUILLMERE_LOCATION_ID;
}
} // namespace

void App::OnHardcoreEventDone() { StateMachine().SwitchToLocationSceneTransitionState(AppLastLocationId()); }
void App::OnShowroomEventDone() { StateMachine().SwitchToLocationSceneTransitionState(AppLastLocationId()); }
void App::TestSceneDone() { StateMachine().SwitchToLocationSceneTransitionState(AppLastLocationId()); }

// Picks the way out of a level by the last scene that was not a level. A location leads to the
// last location and an event scene back to itself; anything else, null included, logs an error and
// goes to the location as well.
void App::OnMatch3ScreenDone()
{
    const BaseScene* previous = SceneController::PreviousNonMatch3Scene();
    if (previous && SceneController::IsLocationScene(previous)) {
        StateMachine().SwitchToLocationSceneTransitionState(AppLastLocationId());
    } else if (previous && previous->SceneName() == "ShowroomEvent") {
        StateMachine().SwitchToShowroomEventSceneTransitionState();
    } else if (previous && previous->SceneName() == "HardcoreEvent") {
        StateMachine().SwitchToHardcoreEventSceneTransitionState();
    } else {
        // Staying would leave the player in a level that has ended: back to
        // the last location, else location 1.
        Core::Debug::LogError("WTF SCENE");
        StateMachine().SwitchToLocationSceneTransitionState(AppLastLocationId());
    }
}

// Wraps its arguments in an event record so that both entrances share the same steps; the record's
// other fields keep their defaults.
void App::TryStartLevel(LevelLibItem* level, std::vector<StartLevelBoostInfo> startBoosts)
{
    StartLevelEventData eventData;
    eventData.level = level;
    eventData.startBoosts = std::move(startBoosts);
    TryStartLevel(eventData);
}

// Runs a chain of checks before a level may start: the levels' end, the player's lives, then the
// level and its file. A failed check opens the window for its reason and stops the chain. The
// callback may be empty, as it is from the play button.
void App::TryShowLevelStart(std::function<void()> callback)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    Player* player = Player::Instance();
    if (!windows || !player || !player->Levels) {
        Core::Debug::LogError("TryShowLevelStart: no window manager or no player");
        // No window takes the callback on this path, so the caller is answered directly.
        if (callback)
            callback();
        return;
    }
    // Compared with the client's last level below: with a last level of 500, order 500 still plays
    // and 501 is past the end. Without a client there is no end to compare with.
    const std::uint32_t savedOrder = player->Levels->CurrentLevelOrder();
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    // Compared wide: a saved order past the signed range is still past the last level.
    if (client && static_cast<std::int64_t>(savedOrder) > client->lastLevel) {
        // Past the end, an active showroom event comes before the last level window. While it is
        // not ready to show, the bundles download window opens instead.
        if (ShowroomEventController* showroom = player->ShowroomEvent(); showroom && showroom->IsActive()) {
            if (showroom->IsReadyToShow()) {
                if (GameUIController* ui = GameUIController::Instance())
                    ui->TryGoToShowroom(std::move(callback), false);
            } else {
                // This window does not take the caller's callback.
                windows->OpenBundlesDownloadWindow(false);
            }
            return;
        }
        if (Core::InternetChecker::IsConnectionAvailable()) {
            // A missing locale gives an empty subtitle and does not stop the window.
            const LocaleLibrary* locale = LocaleLibrary::Instance();
            const std::string subtitle
                = locale && locale->Locale() ? locale->Locale()->windows.lastLevel.noDecorSubtitle : std::string();
            windows->OpenLastLevelWindow(std::move(callback), true, subtitle);
        } else {
            windows->OpenInternetAlertWindow(std::move(callback), true);
        }
        return;
    }
    // Asked after the end of the levels, so a player with no level left is not sent to the lives
    // window.
    if (!player->CanStartLevel()) {
        windows->OpenLivesBuyWindow(std::move(callback), true);
        return;
    }
    // An order above 2147483647 turns negative here, and the test for order >= 0 below then
    // refuses it.
    const auto order = static_cast<std::int32_t>(savedOrder);
    LevelLibrary* library = LevelLibrary::Instance();
    const std::vector<LevelLibItem*>* byOrder = library ? &library->LevelsByOrder() : nullptr;
    // The order is itself the index into the list. An order out of range and an empty slot both
    // give null.
    LevelLibItem* level = byOrder && order >= 0 && static_cast<std::size_t>(order) < byOrder->size()
                              ? (*byOrder)[static_cast<std::size_t>(order)]
                              : nullptr;
    if (!level) {
        // No file to look for: as if it could not be had.
        windows->OpenInternetAlertWindow(std::move(callback), true);
        return;
    }
    // The file from the build, the local cache or the content host; a
    // download answers on a later frame.
    auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    // The callback sits behind a shared pointer, so whichever window opens can move it out of a
    // lambda that is not mutable. The id is copied because the level may be freed before the
    // answer comes.
    LevelImporterFactory::CreateImporterFromFileAsync(
        level->file, order,
        [shared, level, levelId = level->id](std::unique_ptr<Match3Core::IBaseLevelImporter> importer,
                                             const std::string& error) {
            // A restart's library load while the file is on its way frees the
            // record: the answer is for the game before it and opens nothing.
            const LevelLibrary* levels = LevelLibrary::Instance();
            // The captured pointer is compared but not read: the id finds the record the library
            // holds now, and another address means that the library was loaded anew.
            if (!levels || levels->GetFirstItemById(levelId) != level)
                return;
            GameWindowManager* windows = GameWindowManager::Instance();
            if (!windows)
                return;
            if (!importer) {
                // The level may be read again from here on, since the check above found it still
                // in the library.
                Core::Debug::LogWarning("TryShowLevelStart: the level file " + level->file
                                        + " cannot be had: " + error);
                windows->OpenInternetAlertWindow(std::move(*shared), true);
                return;
            }
            // The window shows the goals the file lists; a file whose goals
            // cannot be read still starts, as its round will tell.
            Match3::GoalLevelMech goals;
            try {
                goals.Import(*importer);
            } catch (const std::exception& e) {
                Core::Debug::LogWarning("TryShowLevelStart: the goals of " + level->file + " cannot be read: " + e.what());
                // Drops goals read before the exception, so the window shows none instead of a
                // part of them.
                goals.Goals.clear();
            }
            windows->OpenStartLevelWindow(nullptr, std::move(*shared), false, nullptr, goals.Goals);
        });
}

void App::TryStartLevel(const StartLevelEventData& eventData)
{
    Player* player = Player::Instance();
    // A debug start leaves the player's data alone. Otherwise the player records the start before
    // the transition begins, and a failed preparation answers it with CancelLevelStart.
    if (!eventData.debugMode && player)
        player->StartLevel(eventData);
    // No level counts as order 0, which maps to FtuePlace::None.
    TryLogFtueStartLevel(eventData.level ? eventData.level->order : 0);
    StateMachine().SwitchToMatch3SceneTransitionState(eventData.level, eventData.startBoosts, eventData.debugMode,
                                                      eventData.replay);
    // Marks the showroom's level as running for AutoEvent levels, and not for debug starts.
    if (!eventData.debugMode && player && eventData.level && eventData.level->Type() == LevelType::AutoEvent)
        if (ShowroomEventController* showroom = player->ShowroomEvent())
            showroom->IsLevelActive = true;
}

void App::TryLogFtueStartLevel(int levelOrder)
{
    FtueLogController* ftue = FtueLogController::Instance();
    if (!ftue)
        return;
    // Orders 1 and 2 have places of their own. For the others the controller is still called, with
    // None.
    const FtuePlace place = levelOrder == 1   ? FtuePlace::StartDownloadFirstCoreLevel
                            : levelOrder == 2 ? FtuePlace::SecondLevelStart
                                              : FtuePlace::None;
    ftue->TryLogFtueAction(place);
}

// Gives the scene its host, which joins it to the input and the canvas. A second call for the same
// scene keeps the host it has.
void App::HostMatch3Scene(Match3Scene& scene)
{
    if (!_levelWindows)
        _levelWindows = std::make_unique<StandInLevelWindows>();
    if (_match3Host && _match3Host->IsHostOf(scene))
        return;
    // The old host goes before the new scene is laid out, so two hosts do not exist side by side.
    _match3Host.reset();
    const GameAssetsController* assets = GameAssetsController::Instance();
    // Framed for the canvas the level is shown on, whose shape follows the
    // window's: a layout of another shape would frame the board too large.
    const auto [width, height] = Match3SceneHost::CanvasSize(UiCanvas());
    Match3SceneHost::LayOut(scene, width, height, assets ? assets->MainM3().get() : nullptr);
    // The transition has switched the event system off: it is found all the same.
    auto* events = Engine::SceneManager::FindObjectOfType<Engine::EventSystem>(true);
    // Without an event system the host is given null for both the input and the events.
    _match3Host
        = std::make_unique<Match3SceneHost>(scene, events ? &events->GetInput() : nullptr, events, UiCanvas());
}

void App::OnMatch3PreparationFailed(const std::string& message)
{
    Core::Debug::LogError("the level could not be prepared: " + message);
    // A level never played costs the player nothing.
    if (Player* player = Player::Instance())
        player->CancelLevelStart();
    // Leaves by the same route as a finished level, but at once: the wait of one frame belongs to
    // the shell's method, which is not used here.
    OnMatch3ScreenDone();
}

void App::PlayAppClip(const std::string& clipName, float volume, bool loop, Core::AudioController::EType type)
{
    Core::AudioController::PlayClip(AppAudioSource(), clipName, volume, loop, type);
}

void App::TryReloadGame(bool reloadLibrary, bool reloadQuillmere)
{
    _reloadQuillmere = reloadQuillmere;
    // Dropped ahead of the restart, so a language change during it does not ask for another one.
    // OnStartingDone subscribes again.
    _languageSubscription.Reset();
    // Before Start there is nothing to restart, and the request ends here.
    if (HasStateMachine())
        StateMachine().SwitchToStartingStateForRestart(reloadLibrary, reloadQuillmere);
}

void App::ChangedAfterRestart()
{
    if (!_onLanguageChangedAfterRestart.Empty())
        _onLanguageChangedAfterRestart.Raise();
}

// The scale passed in is ignored; the values used are those OnStartingDone stored from the control
// client.
void App::SetTimeScale(float, bool isMatch3)
{
    // Until a request controller exists the engine keeps the scale it has.
    if (!Server::GameRequestController::Instance())
        return;
    float scale = isMatch3 ? _timeScaleM3 : _timeScale;
    // OnStartingDone stores 0 for a negative scale and for a missing client; here 0 turns into
    // normal speed.
    if (scale == 0.0f)
        scale = 1.0f;
    if (Engine::App* engine = Engine::App::Instance())
        engine->SetTimeScale(scale);
}

void App::ChangeOrthographicSizeUICamera(bool isChange)
{
    // Before Start has made the internal data, the camera comes from the scene references.
    Engine::SceneCamera* camera = _internalData ? _internalData->uiCamera : _references.uiCamera;
    if (!camera)
        return;
    // Only the size from before the level is given back, once: a leave
    // after a failed preparation set none, and a second set would save the
    // level's own.
    if (isChange) {
        if (!_currentUICameraOrthographicSize)
            _currentUICameraOrthographicSize = camera->OrthographicSize();
        // A camera at 6 goes to 4.8 on entering and back to 6 on leaving; a second entry in
        // between still remembers 6.
        camera->SetOrthographicSize(APP_UI_CAMERA_LEVEL_SIZE);
    } else if (_currentUICameraOrthographicSize) {
        camera->SetOrthographicSize(*_currentUICameraOrthographicSize);
        _currentUICameraOrthographicSize.reset();
    }
}

// Targets below 1 are stored as 1. The value lasts until the next resume or focus, when
// ResetTargetFrameRate puts 60 back.
void App::SetMinFps(int targetVal) { g_appTargetFrameRate = std::max(targetVal, 1); }

void App::ResetTargetFrameRate()
{
    if (g_appTargetFrameRate != APP_TARGET_FRAME_RATE)
        g_appTargetFrameRate = APP_TARGET_FRAME_RATE;
}

// Tries three sources in turn: a screen built from the main UI assets, the prefab function of the
// scene references, and last a bare object. A prefab function that is set must return an object,
// as its result is used unchecked.
Engine::GameObject* App::CreateWelcomeScreen()
{
    // The screen shares the lower layer's parent; without that layer it is made with no parent.
    Engine::Transform* parent = _references.uiLowerLayer ? _references.uiLowerLayer->Parent() : nullptr;
    Engine::GameObject* screen = nullptr;
    if (GameAssetsController* assets = GameAssetsController::Instance(); assets && assets->MainUi())
        if (WelcomeScreen* made = WelcomeScreen::Create(*assets->MainUi(), parent))
            screen = &made->GetGameObject();
    if (!screen)
        screen = _references.welcomeScreenPrefab ? _references.welcomeScreenPrefab(parent)
                                                 : Engine::GameObject::Create("WelcomeScreen", parent);
    // Start searches the scene for exactly this name.
    screen->SetName("WelcomeScreen");
    // Made afresh on a restart: under the windows, so those the start-up opens show and take taps.
    if (_references.uiLowerLayer && screen->GetTransform().Parent() == parent)
        screen->GetTransform().SetSiblingIndex(_references.uiLowerLayer->GetSiblingIndex() + 1);
    // Keeps the shared data pointing at the newest screen instead of an earlier one.
    if (_internalData)
        _internalData->welcomeScreen = screen;
    return screen;
}

// A pause stamps the time and sets up the notifications; a resume cancels them and measures the
// time away. That time is held against two limits, one for counting a new session and one for
// reloading the whole game.
void App::OnApplicationPause(bool pauseStatus)
{
    Core::Debug::Log(std::string("OnApplicationPause ") + (pauseStatus ? "True" : "False"));
    // Done ahead of both branches, so the cached server time is dropped before a timestamp is
    // taken.
    TimeUtil::ResetCachedServerTime();
    if (pauseStatus) {
        Core::Debug::LogWarning("App paused");
        // The resume branch reads 0 here as no pause seen.
        _pauseEnterStamp = TimeUtil::GetTimestamp();
        if (Game::NotificationService* notifications = NotificationService())
            notifications->RunNotificationsLines();
        return;
    }
    Core::Debug::LogWarning("App resumed");
    ResetTargetFrameRate();
    // A resume with no pause before it has no pause to measure: no session
    // rule and no forced reload. What is scheduled goes all the same.
    if (_pauseEnterStamp == 0) {
        if (Game::NotificationService* notifications = NotificationService())
            notifications->CancelNotificationsLines();
        return;
    }
    // With a pause limit of 300 and a reload limit of 3600, 299 does nothing, 300 counts a new
    // session, 3600 does not reload yet and 3601 does.
    const std::int64_t elapsed = TimeUtil::GetTimestamp() - _pauseEnterStamp;
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    const int pauseLimit = client ? client->pauseLimit : DEFAULT_PAUSE_LIMIT;
    // 0 turns the forced reload off, and that is also the value without a client.
    const int forceReloadLimit = client ? client->forceReloadLimit : 0;
    if (elapsed >= pauseLimit) {
        if (Player* player = Player::Instance()) {
            if (PlayerData* data = player->GetData()) {
                // A damaged count at the limit stays there instead of wrapping.
                data->sessionId = Helpers::NVExtension::SumToInt32(data->sessionId, 1);
                // The session count has already risen, so the record and the signal belong to the
                // new session.
                if (player->Levels) {
                    SessionsData session(SessionsData::RETURN);
                    GameAnalyticsController::LogEvent(session);
                    _onSessionReturn.Raise();
                }
            }
            // Its day test runs on the server's time: a device clock moved
            // while away must not carry it on.
            if (player->DailyBonus)
                player->DailyBonus->SetServerTime();
        }
    }
    if (Game::NotificationService* notifications = NotificationService())
        notifications->CancelNotificationsLines();
    if (forceReloadLimit != 0 && elapsed > forceReloadLimit && HasStateMachine() && StateMachine().CurrentState()) {
        // A reload is allowed while a scene plays or the game starts, so other states, such as a
        // scene transition, are not cut short by it.
        const std::string& type = StateMachine().CurrentState()->Type;
        if (type == "scenePlaying" || type == StartingAppState::TYPE)
            TryReloadGame(true, true);
    }
}

void App::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
        ResetTargetFrameRate();
}

void App::OnApplicationQuit()
{
    Core::Debug::Log("OnApplicationQuit");
    // Set up before the player is disposed below, while the game's state is still whole.
    if (Game::NotificationService* notifications = NotificationService())
        notifications->RunNotificationsLines();
    if (Player* player = Player::Instance())
        player->Dispose();
    if (GameUIController* ui = GameUIController::Instance())
        ui->Deactivate();
    // The logger comes last, so errors raised by the steps above can still be among those saved.
    if (auto* logger = DebugLogger::Instance()) {
        logger->DeactivateAutoSync();
        logger->SaveErrors();
    }
}

// Copies errors and exceptions to the application log behind a prefix, as in "Error:no file".
// Other kinds of message and the stack trace are left out.
void App::Syslog_Handler(const std::string& logString, const std::string&, int logType)
{
    const auto type = static_cast<Engine::LogType>(logType);
    if (type != Engine::LogType::Error && type != Engine::LogType::Exception)
        return;
    Core::Syslog::LogError((type == Engine::LogType::Error ? "Error:" : "Exception:") + logString);
}

void App::RequestControllerOnOnGetFatalError(int errorCode)
{
    if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->OpenFatalErrorWindow(errorCode, nullptr, false, false, "", "");
}

void App::OnChanged_OnlineStatus(bool isConnect) { WriteInternetMetadata(isConnect); }

// Writes the flag to two places: the map that CrashMetadata reads and the Firebase service's user
// metadata.
void App::WriteInternetMetadata(bool isConnect)
{
    AppCrashMetadata()[INTERNET_METADATA_KEY] = isConnect ? "True" : "False";
    FirebaseAnalyticsService::SetUserMetadata(INTERNET_METADATA_KEY, isConnect ? "True" : "False");
}

void App::OnLanguageChanged()
{
    // Waits a frame so that the restart does not run inside the settings' own event, whose
    // subscription TryReloadGame resets.
    Core::Juggler::InvokeAfterWaitFrame([] {
        if (App* app = App::Instance())
            app->TryReloadGame(true, true);
    }, 1);
}

void App::QuitApplication()
{
    if (Engine::App* engine = Engine::App::Instance())
        engine->Quit();
}

// An alert function that has been set takes the place of the platform's dialog. Both are given the
// same answer handler, which quits the application.
void App::ShowNativeAlert(const std::string& title, const std::string& text, const std::string& button)
{
    if (_nativeAlert) {
        _nativeAlert(title, text, button, [this] { QuitApplication(); });
        return;
    }
    AlertDialog::Show(title, text, button, [this] { QuitApplication(); });
}

// Reads the shared data once Start has made it, before that the App's own pointer;
// InitNotificationService fills in both.
Game::NotificationService* App::NotificationService() const
{
    return _internalData ? _internalData->notificationService : _notificationService.get();
}

void App::InitPurchasing()
{
    // An earlier service is disposed before the assignment destroys it, so the method can run
    // again.
    if (_purchasingService)
        _purchasingService->Dispose();
    _purchasingService = std::make_unique<GamePurchasingService>();
    // The shared pointer has to follow at once, since the object it named before is gone.
    if (_internalData)
        _internalData->purchasingService = _purchasingService.get();
    std::vector<Core::BillingProduct> products;
    if (const BankLibrary* bank = BankLibrary::Instance())
        for (const BankLibItem* item : bank->EnumerateItems()) {
            // An item without a store identifier is reported and left out; the other items still
            // go to the store.
            if (item->identificator.empty()) {
                Core::Debug::LogErrorFormat("{0} {1} not exists for bank id={2}", "InitPurchasing", "StoreIdentifier",
                                            item->id);
                continue;
            }
            GameBillingProduct::Builder builder;
            builder.WithBankLibItem(*item);
            builder.SetType(static_cast<int>(Core::EProductType::Consumable));
            products.push_back(builder.product);
        }
    // Without a bank library the list is empty, and the service is initialised all the same.
    _purchasingService->Initialize(std::move(products));
    // Given after Initialize, so a payment left pending in the player's data reaches a service
    // that already has its products.
    if (const Player* player = Player::Instance();
        player && player->GetData() && player->GetData()->billing.pendingPayment)
        _purchasingService->SetPendingPayment(*player->GetData()->billing.pendingPayment);
}

void App::InitNotificationService()
{
    _notificationService = std::make_unique<Game::NotificationService>();
    // Published before Initialize, so NotificationService() already answers with the new object
    // while that runs.
    if (_internalData)
        _internalData->notificationService = _notificationService.get();
    _notificationService->Initialize();
    // The game is running, so what an earlier pause or quit set up is cancelled.
    _notificationService->CancelNotificationsLines();
}

void App::OnReceive_WatchMessage(const std::string& data)
{
    // The daily bonus is taken silently when it is available; its
    // availability comes with the daily bonus window.
    if (data != "DailyBonusCompleted")
        return;
    Core::Debug::Log("watch: DailyBonusCompleted");
}

void App::OnDiskFull()
{
    // The full disk may be reported again and again; the flag lets the first report alone open an
    // alert.
    if (_diskFullErrorExists)
        return;
    GameAssetsController* assets = GameAssetsController::Instance();
    GameWindowManager* windows = GameWindowManager::Instance();
    // Without the assets or the window manager the game's own window cannot be shown, so the
    // native alert stands in for it.
    if (!assets || !assets->MainUi() || !windows) {
        _diskFullErrorExists = true;
        ShowNativeAlert(DISK_FULL_TITLE, DISK_FULL_TEXT, DISK_FULL_BUTTON);
        return;
    }
    // The built-in texts hold unless the server's init response brings its own.
    std::string title = DISK_FULL_TITLE;
    std::string text = DISK_FULL_TEXT;
    std::string button = DISK_FULL_BUTTON;
    if (const Server::GameRequestController* requests = Server::GameRequestController::Instance()) {
        // Each part of the response may be absent and is tested before the next one is read. The
        // three texts are then replaced together, even by empty ones.
        if (const auto& control = requests->InitResponseControl(); control && control->window && control->window->diskFull) {
            title = control->window->diskFull->title;
            text = control->window->diskFull->description;
            button = control->window->diskFull->okBtn;
        }
    }
    // Set before the window opens, so a report raised while it opens does not bring up a second
    // one.
    _diskFullErrorExists = true;
    windows->OpenDiskFullAlert(title, text, button, [this] { QuitApplication(); }, true);
}

} // namespace Norvellan::Game
