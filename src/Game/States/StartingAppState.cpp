/*
 * Builds the game at start and rebuilds it on a restart. Enter runs a main process, which runs a
 * loading process, which in turn runs a dependency graph that creates the controllers and then
 * loads and prepares the first scene. On a restart the loading process first disposes of what the
 * last start made. The controllers are owned by one StartupObjects, to which the graph's steps
 * hold a raw pointer, so processes must be freed before it. A replaceable life token stops late
 * callbacks of an abandoned start.
 */
#include "Game/States/StartingAppState.h"

#include "App/App.h"
#include "App/Routine.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/Syslog.h"
#include "CommonCore/GameConfiguration/ConfigurationData.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Library/LibraryException.h"
#include "CommonCore/Processes/ConditionalProcess.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Core/Log.h"
#include "Engines/Match3/Models/M3.h"
#include "Game/Analytics/AnalyticsServices.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/LoadingProgressData.h"
#include "Game/Assets/AssetsManager.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Cutscenes/GameDialogueManager.h"
#include "Game/Debugging/GameDebugLogger.h"
#include "Game/Ftue/FtueLogController.h"
#include "Game/GameEvents/GameEventsManager.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/QuestChapterLibrary.h"
#include "Game/Library/Core/GameLibraryController.h"
#include "Game/Library/Core/LazyTargeting.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Platform/AlertDialog.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Platform/WatchSession.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Player/SyncManager.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/Location/Camera/CameraController.h"
#include "Game/Scenes/Location/CurtainController.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Scenes/Location/HardcoreEventScene.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/Location/LocationSceneStateMachine.h"
#include "Game/Scenes/Location/LocationSceneStorage.h"
#include "Game/Scenes/Location/NpcsManager.h"
#include "Game/Scenes/Location/QuestsCutscenesController.h"
#include "Game/Scenes/Location/ShowroomEventScene.h"
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Server/PingController.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Social/Services/FacebookSocialService.h"
#include "Game/States/StartupObjects.h"
#include "Game/Storages/GameStorageController.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/CanvasScalerConstants.h"
#include "Game/UI/CharBubbleController.h"
#include "Game/UI/CutsceneHider.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/HiderController.h"
#include "Game/UI/Hud/GameHudDropController.h"
#include "Game/UI/Hud/GameHudPriceController.h"
#include "Game/UI/ImmobileUIController.h"
#include "Game/UI/LoaderOverlayManager.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/UI/Panels/QuestReminderIcoController.h"
#include "Game/UI/RootCanvasController.h"
#include "Game/UI/WelcomeScreen.h"
#include "Game/Windows/GameWindowManager.h"
#include "Platform/Screen.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Ui/CanvasScaler.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <functional>
#include <string>
#include <utility>

namespace Norvellan::Game {

using Core::Process;
using DoneCallback = Process::DoneCallback;

// Defined here, where the headers of the objects it holds are included.
StartupObjects::StartupObjects() = default;
StartupObjects::~StartupObjects() = default;

namespace {

// A line of the application log, also an information line of the engine's.
void StartingAppLog(const std::string& line, bool warning = false)
{
    if (warning)
        Core::Syslog::LogWarning(line);
    else
        Core::Syslog::LogInfo(line);
    // Written for both levels: a warning in the application log is still an information line in
    // the engine's.
    Engine::Log::Info(line);
}
// The item's "… start" and "… end" lines.
void StartingLogStart(const char* method) { StartingAppLog(std::string(method) + " start"); }
void StartingLogEnd(const char* method) { StartingAppLog(std::string(method) + " end"); }

// The loading-progress analytics event of a step of the start.
void StartingLogLoadingProgress(const char* processName)
{
    LoadingProgressData progress;
    progress.ProcessName = processName;
    // The loading process is null before it is created and after it is released; progress is then
    // reported as 0.
    progress.GlobalProgress = StartingAppState::LoadingProcess() ? StartingAppState::LoadingProcess()->GetProgress() : 0.0f;
    progress.IsComplete = true;
    GameAnalyticsController::LogEvent(progress);
}

// A start cut short may have left an asset instantiating, which forbids its
// factory's dispose: then runs on the first frame none is.
void StartingWhenAssetsIdle(std::function<void()> then)
{
    // With no controller, or none of its factories busy, the callback runs at once within this
    // call. Otherwise the check is repeated a frame later.
    const GameAssetsController* assets = GameAssetsController::Instance();
    if (!assets || !assets->IsAnyFactoryInstantiating()) {
        then();
        return;
    }
    // Re-arms itself frame by frame: if the factories are busy for three checks, the callback runs
    // on the fourth. It is moved along from wait to wait, which is why the lambda is mutable.
    Core::Juggler::InvokeAfterWaitFrame([then = std::move(then)]() mutable { StartingWhenAssetsIdle(std::move(then)); },
                                        1);
}

bool StartingIsOnline() { return Core::InternetChecker::IsConnectionAvailable(); }

// A shipped file the start cannot go on without does not read (the package
// list, the library), before any game window can be built: the start would
// wait for ever on a black screen. The device's alert says so and quits.
void StartingCannotGoOn()
{
    // One alert: a start already quitting on another one says no more.
    if (const Engine::App* app = Engine::App::Instance(); app && app->IsQuitting())
        return;
    // Nothing calls the waiting step's done after this, so the start stays where it is until the
    // player quits. The app is looked up again when the button is pressed.
    AlertDialog::Show("Game not started",
                      "The game's files are damaged or missing. Installing the game again mends this.", "Quit", [] {
                          if (Engine::App* app = Engine::App::Instance())
                              app->Quit();
                      });
}

const ControlClient* StartingClient()
{
    // Null until the library has been loaded, so callers test it and fall back to a default such
    // as 0 or false.
    const ControlLibrary* control = ControlLibrary::Instance();
    return control ? control->Client() : nullptr;
}

// The install attribution's wait; the routine ends it unless the attribution came first.
Engine::Routine StartingAttributionRoutine(float seconds)
{
    // Ends through the same call as an arriving attribution. That call clears the stored callback,
    // so whichever comes second finds nothing to run.
    co_yield Engine::Wait::Seconds(seconds);
    StartingAppState::CallOnAttributionReceived();
}

// A red strip along the bottom edge of the screen: the game talks to a development server.
void CreateDevServerMark(Engine::RectTransform& uiCanvas)
{
    Engine::GameObject* mark = Engine::GameObject::CreateWith<Engine::RectTransform>("DevServerMark", &uiCanvas);
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rect = static_cast<Engine::RectTransform*>(&mark->GetTransform());
    // Both anchors lie at the bottom, one at each side, so the strip stretches with the canvas
    // width and its height comes from the size delta of 8.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 0.0f});
    rect->SetSizeDelta({8.0f, 8.0f});
    mark->AddComponent<Engine::Image>()->SetColor(Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

// The welcome screen as the start-up drives it; without one (no UI
// package yet) the calls do nothing and the start does not wait for Play.
void StartingWelcomeShow(bool show)
{
    if (WelcomeScreen* screen = WelcomeScreen::Instance())
        show ? screen->Show() : screen->Hide();
}
void StartingWelcomeShowLoadingState()
{
    if (WelcomeScreen* screen = WelcomeScreen::Instance())
        screen->ShowLoadingState();
}
void StartingWelcomeSetLoadingProcess(Process* process)
{
    if (WelcomeScreen* screen = WelcomeScreen::Instance())
        screen->SetLoadingProcess(process);
}
void StartingWelcomeLoadingComplete()
{
    if (WelcomeScreen* screen = WelcomeScreen::Instance())
        screen->OnLoadingProcessComplete();
}
void StartingWelcomeLoadPrefabs()
{
    if (WelcomeScreen* screen = WelcomeScreen::Instance())
        screen->LoadPrefabs();
}
void StartingWelcomeSetUserId(const std::string& id)
{
    if (WelcomeScreen* screen = WelcomeScreen::Instance())
        screen->SetUserId(id);
}
void StartingWelcomeSetBuildVersion(const std::string& version)
{
    if (WelcomeScreen* screen = WelcomeScreen::Instance())
        screen->SetBuildVersion(version);
}
// On a first start onDone waits for the player's Play; on a restart the screen completes it.
void StartingWelcomeLoadingDone(bool restart, DoneCallback onDone)
{
    WelcomeScreen* screen = WelcomeScreen::Instance();
    // Without a screen there is no Play button to wait for, so the start must be completed here or
    // it would hang.
    if (!screen) {
        onDone();
        return;
    }
    if (restart) {
        screen->OnLoadingDone(true, std::move(onDone));
        return;
    }
    // Set before the screen is told that loading is done, so that the action is in place by the
    // time Play can be pressed.
    screen->externalPlayAction = std::move(onDone);
    screen->OnLoadingDone(false, nullptr);
}

// The welcome screen of the main UI package, once that package is ready, in
// place of the scene's empty stand-in; it follows the loading process.
void StartingEnsureWelcomeScreen(App::InternalData* data)
{
    // Makes repeated calls harmless: once a real screen exists, later calls leave it alone. It is
    // called both on entering the state and after the assets have been initialized.
    if (WelcomeScreen::Instance() || !data)
        return;
    GameAssetsController* assets = GameAssetsController::Instance();
    if (!assets || !assets->MainUi())
        return;
    Engine::GameObject* standIn = data->welcomeScreen.Get();
    Engine::Transform* parent = standIn ? standIn->GetTransform().Parent()
                                        : (data->uiCanvas ? static_cast<Engine::Transform*>(data->uiCanvas) : nullptr);
    WelcomeScreen* screen = WelcomeScreen::Create(*assets->MainUi(), parent);
    if (!screen)
        return;
    if (standIn) {
        screen->GetTransform().SetSiblingIndex(standIn->GetTransform().GetSiblingIndex());
        Engine::Object::Destroy(standIn);
    }
    // From here the shared data names the new object, which is the one PerformExit will destroy.
    data->welcomeScreen = &screen->GetGameObject();
    screen->Show();
}

} // namespace

StartingAppState::StartingAppState(App::InternalData* internalData)
    : BaseAppState(TYPE), _internalData(internalData), _objects(std::make_unique<StartupObjects>())
{
}

// Teardown runs from users to used: first the timer and callback, then the processes, then the
// controllers, and last whatever StartupObjects still holds.
StartingAppState::~StartingAppState()
{
    if (_attributionCoroutine)
        Core::Juggler::StopCoroutine(_attributionCoroutine);
    _onAttributionReceived = nullptr;
    if (_loadingProcess && _mainProcess)
        _loadingProcess = nullptr;
    ReleaseMainProcess();
    // Freed before the objects, because the steps keep a raw pointer to StartupObjects and may
    // hold references to what it owns.
    _releasedProcesses.clear();
    // What the graph made goes in the restart's order, the player with it:
    // the tutorial ends its step while the location camera is still there.
    if (_graphBuilt)
        DisposeSomeControllers(true, true);
    // Called even if no graph was built: each manager is tested before use, so a state that never
    // started passes through without effect.
    DisposeLocationManagers();
    _objects.reset();
}

void StartingAppState::SetFirstStartMode() { _mode = Mode::FirstStart; }

// Records what the next Enter has to do; nothing is disposed of yet. reloadLibrary also means a
// new player, sync manager and request controller, while reloadQuillmere also disposes of the
// scene controller.
void StartingAppState::SetRestartMode(BaseScene* currentScene, bool reloadLibrary, bool reloadQuillmere)
{
    _mode = Mode::Restart;
    _currentSceneForRestart = currentScene;
    // The start scene is the new start's once it assigns one: the restart
    // frees the last one, and a restart asked for before then has none.
    _startScene = nullptr;
    _reloadLibraryOnRestart = reloadLibrary;
    _reloadQuillmereOnRestart = reloadQuillmere;
}

// The order matters: a screen is put up first, old processes are freed next, and only then is the
// new main process built and run.
void StartingAppState::PerformEnter()
{
    // On a restart the previous start's UI package is still loaded at this point, so a real screen
    // can be made before the loading process disposes of the assets.
    StartingEnsureWelcomeScreen(_internalData);
    StartingWelcomeShow(true);
    if (_mode != Mode::Restart)
        WatchSession::Activate();
    FreeEarlierReleasedProcesses();
    _mainProcess = CreateMainProcess();
    // The token is held weakly and tested before the state is touched. RestartStartingScreen
    // replaces it, so the completion of a start that was cut short does nothing.
    _mainProcess->Execute([this, life = std::weak_ptr<char>(_life)] {
        if (!life.expired())
            MainProcessDone();
    });
}

// Parks the processes instead of destroying them, since the caller may itself be running inside
// one of their callbacks. FreeEarlierReleasedProcesses destroys them on a later frame.
void StartingAppState::ReleaseMainProcess()
{
    // This and _loadingProcess are borrowed pointers, cleared here so that nothing reads a process
    // that is about to be freed.
    _initProcess = nullptr;
    if (_mainProcess)
        _releasedProcesses.push_back({std::move(_mainProcess), std::nullopt});
    _loadingProcess = nullptr;
    const Engine::App* engine = Engine::App::Instance();
    // An entry without a frame number is still in use. The loading process is stored that way when
    // it is created, so this loop stamps it together with the main process, and leaves earlier
    // stamps as they are.
    for (ReleasedProcess& released : _releasedProcesses)
        if (!released.releasedOn)
            released.releasedOn = engine ? engine->FrameCount() : 0;
}

void StartingAppState::FreeEarlierReleasedProcesses()
{
    // A restart on this frame may come from a callback of the start it cuts
    // short; one on a later frame no longer can. Without a frame count each
    // is kept, as there is no telling.
    const Engine::App* engine = Engine::App::Instance();
    // Returning early keeps the whole list.
    if (!engine)
        return;
    // Example: a process released on frame 100 is kept by a restart on frame 100, as 100 < 100 is
    // false, and freed by one on frame 101.
    const int frame = engine->FrameCount();
    std::vector<ReleasedProcess> kept;
    // Freed as this returns, the list already without them.
    std::vector<ReleasedProcess> earlier;
    for (ReleasedProcess& released : _releasedProcesses)
        (released.releasedOn && *released.releasedOn < frame ? earlier : kept).push_back(std::move(released));
    // The member list is replaced before the old processes are destroyed, so code run by their
    // destructors sees a list that no longer contains them.
    _releasedProcesses = std::move(kept);
}

// Stops a start that is under way. The controllers it has already made stay in StartupObjects, and
// the loading process of the restart disposes of them.
void StartingAppState::RestartStartingScreen()
{
    StartingWelcomeShow(false);
    // Aborted, not only released: its graph would otherwise go on making
    // what the new one makes too.
    if (_loadingProcess)
        _loadingProcess->KillIfIncomplete();
    if (_mainProcess)
        _mainProcess->KillIfIncomplete();
    if (_attributionCoroutine) {
        Core::Juggler::StopCoroutine(_attributionCoroutine);
        _attributionCoroutine = {};
    }
    // Dropped rather than called: running it would complete a step of the graph that has just been
    // killed.
    _onAttributionReceived = nullptr;
    // The cut-short start may have ended already, its hand-over to the
    // playing state still pending: that one must not come.
    _life = std::make_shared<char>();
    ReleaseMainProcess();
}

// Four steps in a row: create the loading process, run it, let the progress bar catch up and
// settle the camera. The last step depends on the mode, waiting for Play on a first start and
// completing through the screen on a restart.
std::unique_ptr<Process> StartingAppState::CreateMainProcess()
{
    auto process = std::make_unique<Core::SerialProcess>(true, "StartingAppState.CreateMainProcess");
    process->AddSyncAction([this] {
        auto loading = CreateLoadingProcess();
        _loadingProcess = loading.get();
        // The list owns the process from the moment it is made, while _loadingProcess only points
        // at it. The process lives on the heap, so the pointer stays valid when the list grows.
        _releasedProcesses.push_back({std::move(loading), std::nullopt});
    }).SetDebugTag("CreateLoadingProcess");
    // Lazy, because _loadingProcess gets its value in the step before; read while this chain is
    // being built, it would not yet name the new process.
    process
        ->AddLazyItem([]() -> std::unique_ptr<Process> {
            // The loading process is run in place by a wrapper that completes with it.
            Process* loading = _loadingProcess;
            return Core::ProcessFactory::FromAsyncAction(
                [loading](DoneCallback done) { loading->Execute(std::move(done)); });
        })
        .SetDebugTag("_loadingProcess");
    // The bar is animated and can lag behind the real progress, so the welcome screen's final
    // state waits for it. Without a screen the step completes at once.
    process->AddAsyncAction([](DoneCallback done) {
        if (WelcomeScreen* screen = WelcomeScreen::Instance())
            screen->progressbar.WaitTillAnimationComplete(std::move(done));
        else
            done();
    }).SetDebugTag("wait till progressbar animation complete");
    process->AddAsyncAction([this](DoneCallback done) { UpdateMainCamProperties(std::move(done)); })
        .SetDebugTag("UpdateMainCamProperties");
    // The final step has weight 0 in both modes, so waiting for the player does not hold back the
    // progress figure.
    if (_mode != Mode::Restart) {
        process->AddAsyncAction([this](DoneCallback done) { OnFirstShowing_WelcomeScreen(std::move(done)); })
            .SetWeight(0.0f)
            .SetDebugTag("OnFirstShowing_WelcomeScreen");
    } else {
        // This runs while the chain is being built, not as one of its steps, so the screen is in
        // its loading state before the restart's disposals begin.
        StartingWelcomeShowLoadingState();
        process->AddAsyncAction([this](DoneCallback done) { OnRepeatedShowing_WelcomeScreen(std::move(done)); })
            .SetWeight(0.0f)
            .SetDebugTag("OnRepeatedShowing_WelcomeScreen");
    }
    return process;
}

// On a restart the disposals come first, in a fixed order: interface, current scene, the other
// scenes, controllers, location managers and finally assets. Both modes then run the graph,
// prepare the start scene and let the player finish loading.
std::unique_ptr<Process> StartingAppState::CreateLoadingProcess()
{
    auto process = std::make_unique<Core::SerialProcess>(true, "StartingAppState.CreateLoadingProcess");
    if (_mode == Mode::Restart) {
        process->AddSyncAction([this] { HideCurrentGui(); }).SetDebugTag("HideCurrentGui");
        // Deactivated before the steps below dispose of the scenes, one of which may be this one.
        process->AddSyncAction([this] { DeactivateCurrentScene(); }).SetDebugTag("DeactivateCurrentScene");
        process->AddSyncAction([] {
            if (LocationSceneStorage* storage = SceneController::GetLocationSceneStorage())
                storage->Dispose();
        }).SetDebugTag("TryDisposeLocationSceneStorage");
        process->AddSyncAction([] {
            if (Match3Scene* scene = SceneController::Match3Scene())
                scene->Dispose();
        }).SetDebugTag("TryDisposeMatch3Scene");
        process->AddSyncAction([] {
            if (BaseScene* scene = static_cast<BaseScene*>(SceneController::HardcoreEventScene()))
                scene->Dispose();
        }).SetDebugTag("TryDisposeHardcoreScene");
        process->AddSyncAction([] {
            if (BaseScene* scene = static_cast<BaseScene*>(SceneController::ShowroomEventScene()))
                scene->Dispose();
        }).SetDebugTag("TryDisposeShowroomScene");
        process->AddSyncAction([] {
            if (BaseScene* scene = SceneController::TestScene())
                scene->Dispose();
        }).SetDebugTag("TryDisposeTestScene");
        // The two flags are read when the step runs, through the captured state.
        process->AddSyncAction([this] { DisposeSomeControllers(_reloadLibraryOnRestart, _reloadQuillmereOnRestart); }).SetDebugTag("DisposeSomeControllers");
        process->AddSyncAction([this] { DisposeLocationManagers(); }).SetDebugTag("DisposeLocationManagers");
        // The engine frees what nothing refers to at the end of the frame.
        process->AddAsyncAction([](DoneCallback done) { Core::Juggler::InvokeAfterWaitFrame(std::move(done), 1); })
            .SetDebugTag("Resources.UnloadUnusedAssets");
        // Tested while the chain is built, when the assets are still those of the previous start.
        // A start cut short before it made any adds no step.
        if (_objects->assets)
            process
                ->AddAsyncAction([this, life = std::weak_ptr<char>(_life)](DoneCallback done) {
                    // The wait can span several frames, so the life token is tested again
                    // afterwards. If the state has gone or another restart has begun, done is not
                    // called and this chain stops.
                    StartingWhenAssetsIdle([this, life, done = std::move(done)] {
                        if (life.expired())
                            return;
                        if (_objects->assets) {
                            _objects->assets->Dispose();
                            _objects->assets.reset();
                        }
                        done();
                    });
                })
                .SetDebugTag("GameAssetController.Dispose");
    }
    // Lazy, so the graph is built after the disposals above. Many of its items ask whether an
    // instance exists, and asked earlier they would find the old ones.
    process->AddLazyItem([this] { return CreateInitProcess(); })
        .SetWeight(INIT_PROCESS_WEIGHT)
        .SetDebugTag("CreateInitProcess");
    // The outer process can be built now because the choice of location is itself deferred to a
    // lazy item, which runs after the graph has loaded the player.
    process->AddItem(CreateStartScenePreparingProcess())
        .SetWeight(START_SCENE_PREPARING_WEIGHT)
        .SetDebugTag("startScenePreparingProcess");
    process->AddAsyncAction([](DoneCallback done) {
        if (Player* player = Player::Instance())
            player->PostLoad(done);
        else
            done();
    }).SetDebugTag("Player.PostLoad and Resources.UnloadUnusedAssets");
    if (_internalData) {
        process->AddSyncAction([] { StartingWelcomeLoadingComplete(); }).SetDebugTag("OnLoadingProcessComplete");
        // The screen gets a raw pointer to follow the progress. Ownership passes to the caller,
        // which keeps the process alive in its list of released processes.
        StartingWelcomeSetLoadingProcess(process.get());
    } else {
        Core::Debug::LogError("_internalData == null");
    }
    return process;
}

// Takes the last location if there is one, then that of the player's current chapter, and
// otherwise the main location. Location 2 must also pass a targeting rule. Example: last location
// 3 is returned as it is; last location 0 with a chapter in location 2 gives 2 if the rule matches
// and the main location if not.
int StartingAppState::ChooseStartLocationId()
{
    int locationId = SceneController::LastLocationId();
    // An id below 1 stands for no location, both here and in the chapter's own field below.
    if (locationId < 1) {
        locationId = SceneController::QUILLMERE_LOCATION_ID;
        const Player* player = Player::Instance();
        const PlayerData* data = player ? player->GetData() : nullptr;
        const QuestChapterLibrary* chapters = QuestChapterLibrary::Instance();
        // The order is signed and the lookup is not: without this test, -1 would turn into a huge
        // index.
        if (data && chapters && data->quests.currentChapterOrder >= 0)
            if (const QuestChapterLibItem* chapter
                = chapters->GetByOrder(static_cast<std::size_t>(data->quests.currentChapterOrder));
                chapter && chapter->location >= 1)
                locationId = chapter->location;
    }
    if (locationId == 2) {
        Player* player = Player::Instance();
        const ControlLibrary* control = ControlLibrary::Instance();
        const ControlClient* client = control ? control->Client() : nullptr;
        const LazyTargeting mapPanelTargeting;
        bool matches = false;
        try {
            // Without a player or client the rule counts as not met. A rule that cannot be parsed
            // throws; it is logged and counts as not met too, so bad data leads to the main
            // location and not to a failed start.
            matches = player && client && player->CheckTargeting(mapPanelTargeting.Get(client->mapPanelTargeting));
        } catch (const std::exception& error) {
            Core::Debug::LogError(std::string("mapPanelTargeting is no rule list: ") + error.what());
        }
        if (!matches)
            locationId = SceneController::QUILLMERE_LOCATION_ID;
    }
    return locationId;
}

std::unique_ptr<Process> StartingAppState::CreateStartScenePreparingProcess()
{
    auto process = std::make_unique<Core::SerialProcess>(true, "StartingAppState.CreateStartScenePreparingProcess");
    // Lazy, because the location depends on the player and library data that the graph loads.
    process->AddLazyItem([this]() -> std::unique_ptr<Process> {
        StartingAppLog("InitProcess end " + (Player::Instance() ? Player::Instance()->GetCurrentLibver() : ""), true);
        // Chosen once and captured by the steps below, so the scene that is loaded and the scene
        // that is assigned belong to the same location.
        const int locationId = ChooseStartLocationId();
        auto get = std::make_unique<Core::SerialProcess>(true, "StartingAppState.CreateGetStartSceneProcess");
        get->AddLazyItem([locationId]() -> std::unique_ptr<Process> {
            // A null load is replaced by an empty process to keep the chain going. The scene then
            // stays null, and the fallback or the final check deals with it.
            auto load = SceneController::GetLoadLocationSceneProcess(locationId);
            return load ? std::move(load) : Core::ProcessFactory::CreateEmpty();
        }).SetDebugTag("SceneController.GetLoadQuillmereSceneProcess");
        get->AddSyncAction([this, locationId] { _startScene = SceneController::GetLocationScene(locationId); })
            .SetDebugTag("assign _startScene");
        // A saved chapter may lie in a location this build has no scene for:
        // the start goes on in the main location rather than with no scene.
        if (locationId != SceneController::QUILLMERE_LOCATION_ID) {
            // Also lazy: whether the first load produced a scene is known only when this item is
            // reached. If it did, an empty process takes its place.
            get->AddLazyItem([this, locationId]() -> std::unique_ptr<Process> {
                   if (_startScene)
                       return Core::ProcessFactory::CreateEmpty();
                   Core::Debug::LogError("StartingAppState: location " + std::to_string(locationId)
                                         + " has no scene, the start goes on in the main location");
                   auto load = SceneController::GetLoadLocationSceneProcess(SceneController::QUILLMERE_LOCATION_ID);
                   return load ? std::move(load) : Core::ProcessFactory::CreateEmpty();
               })
                .SetDebugTag("load the main location instead");
            get->AddSyncAction([this] {
                   if (!_startScene)
                       _startScene = SceneController::GetLocationScene(SceneController::QUILLMERE_LOCATION_ID);
               })
                .SetDebugTag("assign _startScene");
        }
        return get;
    }).SetWeight(95.0f).SetDebugTag("CreateGetStartSceneProcess");
    process->AddAsyncAction([this](DoneCallback done) {
        if (!_startScene) {
            Core::Debug::LogError("StartingAppState: no start scene was loaded");
            // Going on would hand over no scene and leave the player under a
            // curtain that never opens: the start ends here, saying why.
            if (GameAssetsController* assets = GameAssetsController::Instance()) {
                // done is left uncalled on this path, so the chain ends here and the player is not
                // handed a start without a scene.
                assets->FailStartup("the start location's scene does not load");
                return;
            }
            done();
            return;
        }
        // A scene that cannot be prepared is reported; the start goes on.
        Core::Process::DoneCallback onPrepared = done;
        // A copy of done is given away and the original kept, so the step can still be completed
        // when the controller refuses and returns false.
        if (!SceneController::PrepareSceneToActivate(_startScene, std::move(onPrepared)))
            done();
    }).SetWeight(5.0f).SetDebugTag("SceneController.PrepareSceneToActivate");
    return process;
}

// Holds the callback until the attribution arrives or the wait runs out.
void StartingAppState::StartAttributionWait(DoneCallback onDone)
{
    _onAttributionReceived = std::move(onDone);
    // Offline no attribution can be expected, so the step completes within this call and no timer
    // is started.
    if (!StartingIsOnline()) {
        CallOnAttributionReceived();
        return;
    }
    // The server's value replaces the built-in one only if it is above zero: 2.5 from the server
    // gives 2.5 seconds, while 0 or no response keeps the default.
    float wait = ATTRIBUTION_WAITING_TIME;
    if (const auto* requests = Server::GameRequestController::Instance())
        if (const auto& control = requests->InitResponseControl(); control && control->afAttributionWaitingTime > 0.0f)
            wait = control->afAttributionWaitingTime;
    _attributionCoroutine = Core::Juggler::StartCoroutine(StartingAttributionRoutine(wait));
}

void StartingAppState::CallOnAttributionReceived()
{
    // The timer is stopped first, so an attribution that arrives early does not leave it running
    // into a later wait.
    if (_attributionCoroutine) {
        Core::Juggler::StopCoroutine(_attributionCoroutine);
        _attributionCoroutine = {};
    }
    // The member is emptied before the callback runs. A second call then finds nothing, and a
    // callback that starts a new wait does not have it overwritten.
    if (auto onDone = std::exchange(_onAttributionReceived, nullptr))
        onDone();
}

// Builds the graph of controllers. The numbers below are the order of listing, not of running,
// which AddRequirements decides: item 6 needs items 8 and 10. An item whose done is not called
// holds back those that depend on it, and this is how a fatal error stops the start.
std::unique_ptr<Process> StartingAppState::CreateInitProcess()
{
    StartingAppLog("InitProcess start", true);
    // Tells the destructor that there may be controllers to dispose of, even if the graph does not
    // get to its end.
    _graphBuilt = true;
    const bool firstStart = _mode != Mode::Restart;
    // Items 8, 12 and 14 to 17 take part on a first start and on a library reload.
    const bool reload = firstStart || _reloadLibraryOnRestart;
    // A raw pointer captured by most of the items, valid as long as the state keeps
    // StartupObjects, which it frees after the processes.
    StartupObjects* const op = _objects.get();
    App::InternalData* data = _internalData;
    auto graph = std::make_unique<Core::ConditionalProcess>(true, "StartingAppState.CreateInitProcess");
    using Item = Core::ConditionalProcess::IItem;
    // A synchronous item that writes its start and end lines.
    auto sync = [&graph](const char* tag, const char* method, std::function<void()> action) -> Item& {
        // The name is kept as a bare pointer, so a string literal has to be passed. If the action
        // throws, the end line is not written.
        return graph->AddSyncAction([method, action = std::move(action)] {
            StartingLogStart(method);
            action();
            StartingLogEnd(method);
        }).SetDebugTag(tag);
    };
    // An item that a restart leaves out is still added, empty and under the same tag, so
    // requirements that name it hold in both modes.
    auto skip = [&graph](const char* tag) -> Item& { return graph->AddItem(Core::ProcessFactory::CreateEmpty()).SetDebugTag(tag); };

    // 1
    Item& appSettings = firstStart ? sync("InitAppSettings", "InitAppSettings", [] {}) : skip("InitAppSettings");
    // 2
    sync("InitScreenSettings", "InitScreenSettings", [data] {
        // The canvas scaler is matched to the screen's current size, on a restart as well as on a
        // first start.
        if (data && data->canvasController && data->canvasController->CanvasScaler()) {
            const Engine::Vector2 size = Engine::Screen::Size();
            data->canvasController->CanvasScaler()->SetMatchWidthOrHeight(
                CanvasScalerConstants::GetClosestCanvasScalerValue(size.x, size.y));
        }
    });
    // 3
    firstStart ? sync("InitAnalyticsServices", "InitAnalyticsServices", [] {
        // The services that can work before the player and the server are known. The others join
        // in items 21 and 22.
        std::vector<std::unique_ptr<Core::AnalyticsService>> services;
        services.push_back(std::make_unique<FacebookAnalyticsService>());
        services.push_back(std::make_unique<VantryAnalyticsService>());
        GameAnalyticsController::InitializeServices(std::move(services));
        // Sent after the services are initialized, so that they are there to receive it.
        StartingLogLoadingProgress("InitAnalyticsServices");
    }) : skip("InitAnalyticsServices");
    // 4
    firstStart ? sync("InitNavMesh", "InitNavMesh", [] {}) : skip("InitNavMesh");
    // 5
    firstStart ? sync("InitM3Engine", "InitM3Engine", [op] {
        // Made only if no engine instance exists yet, whoever owns it.
        if (!op->m3 && !Match3Core::BaseM3::Instance())
            op->m3 = std::make_unique<Match3::M3>();
    }) : skip("InitM3Engine");
    Item* storage = nullptr;
    Item* player = nullptr;
    Item* library = nullptr;
    // 6
    Item& social = graph->AddAsyncAction([firstStart](DoneCallback done) {
        if (!firstStart) {
            done();
            return;
        }
        StartingLogStart("InitSocialServices");
        FacebookSocialService::Instance().Initialize([done] {
            // Read when the service is ready, not when the item starts. Without a client or its
            // settings, automatic logging is turned off.
            const ControlClient* client = StartingClient();
            FacebookSocialService::Instance().SetAutoLogAppEventsEnabled(
                client && client->facebook && client->facebook->setAutoLogAppEventsEnabled);
            StartingLogEnd("InitSocialServices");
            done();
        });
    }).SetWeight(3.0f).SetDebugTag("socialServicesInitItem");
    // 7
    storage = &(firstStart ? graph
                                 ->AddAsyncAction([](DoneCallback done) {
                                     StartingLogStart("InitStorage");
                                     try {
                                         GameStorageController::Initialize();
                                     } catch (const std::exception& error) {
                                         // Without its key the save does not read: a start going on would
                                         // make a new player over it.
                                         Player::StopOnUnreadableStore(std::string("storage key: ") + error.what());
                                         // done is not called, so the player item, which requires
                                         // this one, does not go on to read the save.
                                         return;
                                     }
                                     StartingLogEnd("InitStorage");
                                     done();
                                 })
                                 .SetDebugTag("storageInitItem")
                           : skip("storageInitItem"));
    // 8
    player = &graph->AddLazyItem([op, reload]() -> std::unique_ptr<Process> {
        // Without a library reload the previous player is still there: the restart put it on hold
        // instead of disposing of it, and item 31 finalizes it again.
        if (!reload)
            return Core::ProcessFactory::CreateEmpty();
        StartingLogStart("InitPlayer");
        op->player = std::make_unique<Player>();
        return op->player->CreateInitProcess();
    }).SetWeight(5.0f).SetDebugTag("playerInitItem");
    // The player's data is read through the storage, so the storage must have been initialized.
    player->AddRequirements(*storage);
    // 9
    Item& socialUid = graph->AddAsyncAction([](DoneCallback done) {
        if (Player* live = Player::Instance())
            live->SetPlayerSocialUid(done);
        else
            done();
    });
    // The player is covered indirectly, since the social item requires it.
    socialUid.AddRequirements(social);
    // 10
    library = &graph->AddAsyncAction([op](DoneCallback done) {
        StartingLogStart("LoadLibraryLocal");
        // The restart's disposals leave this controller alone, so it is made once and loads its
        // data again on each start.
        if (!GameLibraryController::Instance())
            op->library = std::make_unique<GameLibraryController>();
        Player* live = Player::Instance();
        // Without a player or settings there is nothing to load by; the item completes and leaves
        // the library as it was.
        if (!live || !live->Settings()) {
            done();
            return;
        }
        // Keyed by the records the load frees; an offline start does not rebuild it.
        LevelImporterFactory::LevelsForDownload().clear();
        try {
            GameLibraryController::Instance()->LoadDataFromLocal(*live->Settings(), [done] {
                StartingLogEnd("LoadLibraryLocal");
                done();
            });
        } catch (const Core::LibraryException& error) {
            // A library that cannot be read is fatal: the alert is shown, done is not called, and
            // the items that need the library do not run.
            Core::Debug::LogException(error);
            StartingCannotGoOn();
        }
    }).SetWeight(33.0f).SetDebugTag("libraryLocalInitItem");
    // The load takes the player's settings, so the player comes first.
    library->AddRequirements(*player);
    // The social item comes after the library because its callback reads the Facebook settings
    // from the control library. Player and library are both declared above, so the link can be
    // made only here.
    social.AddRequirements(*player, *library);
    // 11: this platform has no advertising id.
    sync("advertisingRequestItem", "RequestAdvertisingId", [] {}).AddRequirements(*player);
    // 12
    Item& syncItem = graph->AddAsyncAction([op, reload](DoneCallback done) {
        // Made only on a first start or a library reload; otherwise the earlier manager is kept
        // along with its player. Either way the item completes at once.
        if (reload && !op->sync) {
            StartingLogStart("InitSync");
            op->sync = std::make_unique<SyncManager>();
        }
        done();
    }).SetDebugTag("syncInitItem");
    // 13
    Item& windowManager = sync("windowManagerInitItem", "CreateWindowManager", [op, data] {
        // An existing manager is kept. Without a windows layer or the UI package one is made with
        // no arguments, so there is still an instance.
        if (GameWindowManager::Instance())
            return;
        GameAssetsController* assets = GameAssetsController::Instance();
        Core::IAssetFactory* ui = assets && assets->MainUi() ? assets->MainUi().get() : nullptr;
        if (data && data->windowsLayer && ui)
            op->windows = std::make_unique<GameWindowManager>(data->windowsLayer, ui);
        else
            op->windows = std::make_unique<GameWindowManager>();
    });
    // 14
    Item& requestsCreate = graph->AddSyncAction([op, reload, data, firstStart] {
        if (!reload)
            return;
        StartingLogStart("CreateRequestController");
        Core::ConfigurationData& configuration = Core::ConfigurationData::Instance();
        Core::ServerData& server = configuration.Server();
        const std::string host = server.GetHostUrl();
        Core::Debug::Log("server host: " + host);
        // The strip is looked up by name before it is made, so the canvas does not get a second
        // one.
        if (server.IsDevServer(host) && firstStart && data && data->uiCanvas
            && !data->uiCanvas->GetTransform().Find("DevServerMark"))
            CreateDevServerMark(*data->uiCanvas);
        Server::GameRequestController::Options options;
        options.serverKey = server.ReadServerKey();
        options.PROXY = server.proxyHostUrl;
        options.settings = server.requestSettings;
        Player* live = Player::Instance();
        // The old controller is freed before the new one is constructed. Assigning the result of
        // make_unique directly would let the two exist side by side for a moment.
        op->requests.reset();
        // The player's id and locale are passed in as they are now, or empty without a player,
        // which is why this item requires the player.
        op->requests = std::make_unique<Server::GameRequestController>(
            live ? live->PlayerId() : "", live && live->Settings() ? live->Settings()->Locale() : "", host,
            std::move(options));
        op->requests->Init();
        StartingLogEnd("CreateRequestController");
    }).SetWeight(5.0f).SetDebugTag("requestsCreateItem");
    // The social id must be set on the player before the request controller is made.
    requestsCreate.AddRequirements(*player, socialUid, *library);
    syncItem.AddRequirements(social, *player, requestsCreate);
    // 15
    Item& requestsInit = graph->AddLazyItem([reload]() -> std::unique_ptr<Process> {
        auto* requests = Server::GameRequestController::Instance();
        // Offline, or without a reload, the request items turn into empty ones, so the start goes
        // through without a connection. Items 16 and 17 make the same test.
        if (!reload || !StartingIsOnline() || !requests)
            return Core::ProcessFactory::CreateEmpty();
        StartingLogStart("RequestsInit");
        return requests->InitProcess();
    }).SetWeight(5.0f).SetDebugTag("requestsInitItem");
    requestsInit.AddRequirements(syncItem, requestsCreate);
    // 16
    Item& requestsContinue = graph->AddLazyItem([reload]() -> std::unique_ptr<Process> {
        if (!reload || !StartingIsOnline())
            return Core::ProcessFactory::CreateEmpty();
        auto* requests = Server::GameRequestController::Instance();
        if (!requests) {
            Core::Debug::LogWarning("GameRequestController.Instance is null");
            return Core::ProcessFactory::CreateEmpty();
        }
        StartingLogStart("RequestsContinueInit");
        return requests->InitContinueProcess();
    }).SetWeight(5.0f).SetDebugTag("requestsContinueInitItem");
    // 17
    Item& abTest = graph->AddAsyncAction([reload](DoneCallback done) {
        auto* requests = Server::GameRequestController::Instance();
        if (!reload || !StartingIsOnline() || !requests) {
            done();
            return;
        }
        StartingLogStart("TryCheckAbTest");
        requests->TryCheckAbTest([done] {
            // Read in the callback, after the test has been answered. Without a client or log
            // settings the limits stay as they are.
            if (const ControlClient* client = StartingClient(); client && client->syslog)
                Core::Syslog::UpdateLogsLimit(client->syslog->appLogsLimit, client->syslog->requestsLogsLimit);
            StartingLogEnd("TryCheckAbTest");
            done();
        });
    }).SetDebugTag("checkAbTestItem");
    // 18
    Item& welcomeDescription = sync("welcomeScreenDescriptionInitItem", "LoadWelcomeScreenPrefabs", [] {
        StartingWelcomeLoadPrefabs();
    });
    // The screen's prefabs wait for the test's result as well as the server's data, and the user
    // id and build version below wait for the prefabs.
    welcomeDescription.AddRequirements(requestsContinue, abTest);
    // 19
    sync("playerLocaleSetItem", "SetPlayerLocale", [firstStart] {
        Player* live = Player::Instance();
        // The locale is set on a first start only, but the user id is shown every time, as a
        // restart may bring another player.
        if (firstStart && live)
            live->SetServerLocale();
        if (live && live->Settings())
            StartingWelcomeSetUserId(std::to_string(live->Settings()->Id()));
    }).AddRequirements(welcomeDescription);
    // 20
    sync("buildVersionSetItem", "SetBuildVersion", [] {
        const std::string version = OperatingSystem::GameVersion();
        // An empty version is shown as a dash, so the field is not left blank.
        StartingWelcomeSetBuildVersion(version.empty() ? "-" : version);
    }).AddRequirements(welcomeDescription);
    // 21
    Item& norvellanAnalytics = graph->AddSyncAction([firstStart] {
        StartingLogStart("AddAnalyticsServices");
        if (firstStart)
            GameAnalyticsController::AddService(std::make_unique<NorvellanAnalyticsService>());
        StartingLogEnd("AddAnalyticsServices");
    }).SetDebugTag("addNorvellanAnalyticsItem");
    // Waits for the test, unlike item 22, which has to run before it.
    norvellanAnalytics.AddRequirements(requestsContinue, abTest);
    // 22
    Item& analyticServices = graph->AddSyncAction([firstStart] {
        StartingLogStart("AddAnalyticsServices");
        if (firstStart) {
            GameAnalyticsController::AddService(std::make_unique<AppsFlyerAnalyticsService>());
            GameAnalyticsController::AddService(std::make_unique<FirebaseAnalyticsService>());
        }
        StartingLogEnd("AddAnalyticsServices");
    }).SetDebugTag("addAnalyticServicesItem");
    // Needs no more than the requests' initialization, because a chain hangs on it: these services
    // come first, then the attribution wait, then the test, then items 21 and 31. Requiring the
    // test here would close a circle and stop the graph.
    analyticServices.AddRequirements(requestsInit);
    // 23
    Item& attribution = graph->AddAsyncAction([](DoneCallback done) {
        StartingLogStart("WaitForAttribution");
        // Runs on a restart too. Offline it completes at once, otherwise after the attribution or
        // the time limit.
        StartAttributionWait([done] {
            StartingLogEnd("WaitForAttribution");
            done();
        });
    }).SetDebugTag("waitForAttributionItem");
    attribution.AddRequirements(analyticServices);
    // 24
    Item& debugLogger = sync("debugLoggerInitItem", "InitDebugLogger", [] {
        // Automatic sending starts only for an interval above zero; with 0 or no client it stays
        // off.
        if (auto* logger = DebugLogger::Instance())
            if (const ControlClient* client = StartingClient(); client && client->kibanaSyncTime > 0)
                logger->ActivateAutoSync(client->kibanaSyncTime);
    });
    debugLogger.AddRequirements(requestsInit);
    // 25
    Item& assetsHelper = firstStart ? graph->AddAsyncAction([](DoneCallback done) {
        StartingLogStart("InitAssetsHelper");
        // Has two ways out: the first callback completes the item, while the second shows the
        // alert and leaves it incomplete, which holds back the assets.
        Core::AssetsHelper::Init(
            [done] {
                StartingLogEnd("InitAssetsHelper");
                done();
            },
            [](const std::string&) { StartingCannotGoOn(); });
    }).SetDebugTag("assetsHelperInitItem")
                                    : skip("assetsHelperInitItem");
    // 26
    Item& assets = graph->AddLazyItem([op, data]() -> std::unique_ptr<Process> {
        StartingLogStart("InitAssets");
        // Made on every start, as the restart has disposed of the previous one before the graph is
        // built.
        op->assets = std::make_unique<GameAssetsController>();
        auto process = std::make_unique<Core::SerialProcess>(false, "StartingAppState.InitAssets");
        process->AddItem(op->assets->CreateInitProcess());
        // The welcome screen's looks come with the main UI package.
        process->AddSyncAction([data] {
            StartingEnsureWelcomeScreen(data);
            StartingWelcomeSetLoadingProcess(StartingAppState::LoadingProcess());
        });
        return process;
    }).SetWeight(37.0f).SetDebugTag("assetsInitItem");
    // The assets need the library's data, the server's first response and the helper's package
    // list.
    assets.AddRequirements(*library, requestsInit, assetsHelper);
    // The window manager takes its factory from the main UI package, so it must wait for the
    // assets.
    windowManager.AddRequirements(assets);
    requestsContinue.AddRequirements(requestsInit, debugLogger, assets);
    // 27: made with the purchasing service, first start only.
    Item& purchasing = firstStart ? sync("purchasingServiceInitItem", "InitPurchasingService", [] {
        if (App* app = App::Instance())
            app->InitPurchasingService();
    })
                                  : skip("purchasingServiceInitItem");
    // 28
    Item& notifications = firstStart ? sync("notificationServiceInitItem", "InitNotificationService", [] {
        if (App* app = App::Instance())
            app->InitNotificationService();
    })
                                     : skip("notificationServiceInitItem");
    // Runs after the test, like the other items that rest on its result.
    notifications.AddRequirements(requestsContinue, abTest);
    // 29, 30
    sync("hudDropInitItem", "CreateHudDropController", [op, data] {
        op->hudDrop = std::make_unique<GameHudDropController>(data ? data->uiUpperLayer : nullptr);
    });
    sync("hudPriceInitItem", "CreateHudPriceController", [op, data] {
        op->hudPrice = std::make_unique<GameHudPriceController>(data ? data->uiUpperLayer : nullptr);
    });
    // 31
    Item& finalize = graph->AddLazyItem([op, firstStart]() -> std::unique_ptr<Process> {
        StartingLogStart("FinalizePlayerLoad");
        // The restart's disposals do not touch the events manager, so the first one made is used
        // again. It is there before the player's finalization begins.
        if (!op->events)
            op->events = std::make_unique<GameEventsManager>();
        auto process = std::make_unique<Core::SerialProcess>(false, "StartingAppState.FinalizePlayerLoad");
        // The finalization is added as the first step, so the assets manager and the session event
        // below come after it.
        if (Player* live = Player::Instance())
            process->AddItem(live->CreateFinalizationProcess());
        process->AddSyncAction([op, firstStart] {
            // Made anew each time: a restart cleared the one before from the
            // network and the chapters, and a library reload made a new player.
            op->assetsManager.reset();
            if (!AssetsManager::Instance())
                op->assetsManager = std::make_unique<AssetsManager>();
            StartingLogEnd("FinalizePlayerLoad");
            // A first start reports START and a restart RETURN.
            SessionsData session(firstStart ? SessionsData::START : SessionsData::RETURN);
            GameAnalyticsController::LogEvent(session);
        });
        return process;
    }).SetWeight(13.0f).SetDebugTag("finalizePlayerLoadItem");
    // The session event sent at the end of this item should reach the service added in item 21, so
    // that one comes first.
    finalize.AddRequirements(norvellanAnalytics);
    // 32
    Item& tutorialPre = sync("tutorialPreInitItem", "CreateTutorialController", [op] {
        if (!TutorialController::Instance())
            op->tutorial = std::make_unique<TutorialController>();
    });
    // The controller is created after the player is finalized and before the UI; it receives its
    // layer and becomes active in item 34, once the UI exists.
    tutorialPre.AddRequirements(finalize);
    // 33
    Item& ui = sync("uiInitItem", "InitUI", [op, data] {
        GameAssetsController* live = GameAssetsController::Instance();
        Core::IAssetFactory* factory = live && live->MainUi() ? live->MainUi().get() : nullptr;
        // Every layer may be null when there is no shared data, and so may the factory when the UI
        // package is not there.
        op->ui = std::make_unique<GameUIController>(data ? data->uiCamera : nullptr, data ? data->uiCanvas : nullptr,
                                                  data ? data->uiLowerLayer : nullptr,
                                                  data ? data->uiUpperLayer : nullptr);
        // Init supplies the panels, overlays and factory before Activate turns the UI on.
        op->ui->Init(std::make_unique<PanelManager>(), std::make_unique<OverlayManager>(), factory);
        op->ui->Activate();
    });
    // 34
    Item& tutorialPost = sync("tutorialPostInitItem", "ActivateTutorial", [data] {
        if (TutorialController* tutorial = TutorialController::Instance()) {
            // The tutorial gets its layer before it is activated, so a step that starts at once
            // has somewhere to draw.
            tutorial->PostInit(data ? data->uiUpperLayer : nullptr);
            tutorial->Activate();
        }
    });
    tutorialPost.AddRequirements(ui);
    // 35
    // On a restart too: the restart's disposal of the storage dropped its layers.
    Item& sceneController = sync("sceneControllerInitItem", "InitSceneController", [data] {
        SceneController::Initialize(data ? data->dialogueLayer : nullptr, data ? data->bubblesLayer : nullptr);
    });
    sceneController.AddRequirements(finalize);
    // 36
    Item& preload = graph->AddLazyItem([op]() -> std::unique_ptr<Process> {
        // The two shared bundles load one after the other, and then, if online, the levels are
        // updated. Each step completes at once when there is no assets controller.
        StartingLogStart("PreloadAssets");
        auto process = std::make_unique<Core::SerialProcess>(true, "StartingAppState.PreloadAssets");
        process->AddAsyncAction([](DoneCallback done) {
            if (GameAssetsController* live = GameAssetsController::Instance())
                live->InitArtdesSharedFactory(std::move(done));
            else
                done();
        }).SetDebugTag("GameAssetsController.Instance.InitArtdesSharedFactory");
        process->AddAsyncAction([](DoneCallback done) {
            if (GameAssetsController* live = GameAssetsController::Instance())
                live->InitHideableBoxesConfigBundle(std::move(done));
            else
                done();
        }).SetDebugTag("GameAssetsController.Instance.InitHideableBoxesConfigBundle");
        if (StartingIsOnline())
            process->AddAsyncAction([](DoneCallback done) {
                // Without a client the number of levels asked for is 0.
                const ControlClient* client = StartingClient();
                LevelImporterFactory::GetLevelsForStart(client ? client->levelsCountForUpdate : 0,
                                                        [done](LevelImporterFactory::LevelsMap& levels) {
                                                            // With nothing to update the step completes here;
                                                            // otherwise done goes to UpdateLevels. Just one of
                                                            // the two branches takes it.
                                                            if (levels.empty())
                                                                done();
                                                            else
                                                                LevelImporterFactory::UpdateLevels(done);
                                                        });
            }).SetDebugTag("UpdateLevels");
        process->AddSyncAction([] { StartingLogEnd("PreloadAssets"); });
        (void)op;
        return process;
    }).SetDebugTag("preloadAssets");
    preload.AddRequirements(finalize);
    tutorialPre.AddRequirements(finalize);
    // The UI opens on prepared ground: the tutorial controller exists and the shared bundles are
    // loaded.
    ui.AddRequirements(tutorialPre, preload);
    // One of the last items, as purchasing starts when the UI, tutorial and scene controller are
    // all in place.
    purchasing.AddRequirements(requestsContinue, abTest, ui, tutorialPost, sceneController);
    // 37
    sync("audioControllerInitItem", "InitAudioController", [] {
        if (Player* live = Player::Instance(); live && live->Settings())
            Core::AudioController::Init(live->Settings());
    }).AddRequirements(*player);
    // 38
    sync("pingControllerInitItem", "InitPingController", [] {
        // The controller is disposed of only on a library reload, so after a lighter restart it is
        // still initialized and left as it is.
        if (!Server::PingController::IsInitialized())
            Server::PingController::Instance().Initialize();
    }).AddRequirements(requestsInit);
    // 39
    sync("ftueLogControllerInitItem", "CreateFtueLogController", [op] {
        if (!FtueLogController::Instance())
            op->ftueLog = std::make_unique<FtueLogController>();
    }).AddRequirements(requestsInit);
    // 40
    Item& preFinalize = graph->AddAsyncAction([](DoneCallback done) {
        StartingLogStart("PreFinalizePlayerLoad");
        // Without a sync manager the item completes at once.
        if (SyncManager* live = SyncManager::Instance())
            live->Finalize([done] {
                StartingLogEnd("PreFinalizePlayerLoad");
                done();
            });
        else
            done();
    }).SetDebugTag("preFinalizePlayerLoadItem");
    preFinalize.AddRequirements(requestsContinue);
    // The test waits for both the attribution and the synced player.
    abTest.AddRequirements(attribution, preFinalize);
    // 41
    sync("hiderInitItem", "CreateHiderController", [op] {
        GameUIController* live = GameUIController::Instance();
        GameAssetsController* assetsLive = GameAssetsController::Instance();
        // Needs a live UI for its layer. Without one no hider is made, and MainProcessDone then
        // does without its curtain.
        if (live && !HiderController::Instance())
            op->hider = std::make_unique<HiderController>(live->uiUpperLayer(),
                                                        assetsLive && assetsLive->MainUi() ? assetsLive->MainUi().get()
                                                                                           : nullptr);
    }).AddRequirements(ui);
    // 42
    Item& camera = sync("cameraControllerInitItem", "CreateCameraController", [op] {
        // Made without asking for an existing one: the restart's DisposeLocationManagers has
        // already freed the last. The same goes for the dialogue, bubble, reminder and NPC
        // managers below.
        op->camera = std::make_unique<CameraController>();
    });
    // 43
    graph->AddAsyncAction([](DoneCallback done) {
        StartingLogStart("CreateObjectsHideController");
        // The config comes with the bundle loaded in item 36, hence the requirement on the
        // preload. Without the config there is nothing to do.
        if (GameAssetsController* live = GameAssetsController::Instance(); live && live->HideableBoxesQuestsConfig())
            live->PreloadHideableBoxesConfig([done] {
                StartingLogEnd("CreateObjectsHideController");
                done();
            });
        else
            done();
    }).SetDebugTag("objectsHideControllerInitItem").AddRequirements(assets, preload, camera);
    // 44
    Item& dialogue = sync("dialogueManagerInitItem", "CreateDialogueManager", [op] {
        op->dialogue = std::make_unique<GameDialogueManager>();
    });
    // 45
    Item& bubbles = sync("charBubbleControllerInitItem", "CreateCharBubbleController", [op] {
        op->bubbles = std::make_unique<CharBubbleController>();
    });
    // The bubbles and the quest reminders below both wait for the camera controller to exist.
    bubbles.AddRequirements(camera);
    // 46
    Item& questReminders = sync("questReminderIcoControllerInitItem", "CreateQuestReminderIcoController", [op] {
        op->questReminders = std::make_unique<QuestReminderIcoController>();
    });
    questReminders.AddRequirements(camera);
    // 47
    Item& immobile = sync("immobileUIControllerInitItem", "CreateImmobileUIController", [op] {
        if (!ImmobileUIController::Instance())
            op->immobileUi = std::make_unique<ImmobileUIController>();
    });
    // 48
    Item& npcs = sync("npcsManagerInitItem", "CreateNpcsManager", [op] { op->npcs = std::make_unique<NpcsManager>(); });
    // 49
    Item& decor = graph->AddSyncAction([op] {
        StartingLogStart("CreateSceneDecorController");
        // Takes the camera controller at construction, so the camera item must have run first.
        if (!SceneDecorController::Instance())
            op->sceneDecor = std::make_unique<SceneDecorController>(CameraController::Instance());
        StartingLogEnd("CreateSceneDecorController");
    }).SetWeight(64.0f).SetDebugTag("sceneDecorControllerInitItem");
    decor.AddRequirements(requestsContinue, abTest, camera);
    // 50
    Item& curtain = sync("curtainControllerInitItem", "CreateCurtainController", [op] {
        GameUIController* live = GameUIController::Instance();
        // The curtain hangs on the UI's lower layer and therefore needs a live UI; it is given
        // null if the UI has no such layer.
        if (live && !CurtainController::Instance())
            op->curtain = std::make_unique<CurtainController>(live->uiLowerLayer() ? &live->uiLowerLayer()->GetGameObject()
                                                                               : nullptr);
    });
    curtain.AddRequirements(ui);
    // 51
    Item& cutscenes = graph->AddSyncAction([op] {
        StartingLogStart("CreateQuestsCutscenesController");
        if (!QuestsCutscenesController::Instance())
            op->questsCutscenes = std::make_unique<QuestsCutscenesController>();
        StartingLogEnd("CreateQuestsCutscenesController");
    }).SetWeight(36.0f).SetDebugTag("questsCutscenesControllerInitItem");
    // The cutscenes bring together NPCs, decor and curtain, so all three must be there.
    cutscenes.AddRequirements(npcs, decor, curtain);
    // 52
    sync("stateMachineInitItem", "CreateLocationSceneStateMachine", [op] {
        // The factory is made first because the state machine takes it by reference, so it also
        // has to outlive the machine.
        op->locationStatesFactory = std::make_unique<LocationSceneStatesFactory>();
        op->locationStateMachine = std::make_unique<LocationSceneStateMachine>(*op->locationStatesFactory);
    })
        .AddRequirements(dialogue, bubbles, questReminders, immobile, decor, curtain, cutscenes);
    (void)appSettings;
    // Borrowed for IncompleteInitItems; the returned pointer owns the graph. ReleaseMainProcess
    // clears it.
    _initProcess = graph.get();
    return graph;
}

std::vector<std::string> StartingAppState::IncompleteInitItems() const
{
    // Both pointers must be set: once the processes have been released the list is empty, whether
    // or not the items completed.
    return _initProcess && _loadingProcess ? _initProcess->IncompleteItemTags() : std::vector<std::string>{};
}

void StartingAppState::UpdateMainCamProperties(DoneCallback onDone)
{
    // The quest cutscenes' timelines come with the location content: until
    // a quest names one, the main camera stays where the location put it.
    onDone();
}

void StartingAppState::PlayWelcomeMusic()
{
    if (App* app = App::Instance())
        app->PlayAppClip(WELCOME_MUSIC, WELCOME_MUSIC_VOLUME, true, Core::AudioController::EType::Music);
}

void StartingAppState::OnFirstShowing_WelcomeScreen(DoneCallback onDone)
{
    // These two checks only write to the log; the welcome screen's final state is reached either
    // way.
    if (!_internalData)
        Core::Debug::LogError("_internalData == null");
    else if (!_internalData->welcomeScreen)
        Core::Debug::LogError("_internalData.welcomeScreen == null");
    PlayWelcomeMusic();
    StartingLogLoadingProgress("ShowingWelcomeScreen");
    StartingWelcomeLoadingDone(false, std::move(onDone));
}

void StartingAppState::OnRepeatedShowing_WelcomeScreen(DoneCallback onDone)
{
    PlayWelcomeMusic();
    StartingWelcomeLoadingDone(true, std::move(onDone));
}

// Runs when the whole main process is complete. A cutscene curtain covers the screen for the
// change, and after a fixed delay App receives the start scene.
void StartingAppState::MainProcessDone()
{
    if (HiderController* hider = HiderController::Instance())
        if (CutsceneHider* curtain = hider->CreateCutsceneHider(CUTSCENE_HIDER_CLOSE_DELAY)) {
            curtain->Load("", nullptr, nullptr);
            curtain->Show();
        }
    // The delay leaves time for a restart to be asked for. It replaces the life token, so this
    // pending hand-over is dropped and the old scene does not come up.
    Core::Juggler::Invoke(App::STARTING_DONE_DELAY, [this, life = std::weak_ptr<char>(_life)] {
        if (life.expired())
            return;
        if (App* app = App::Instance())
            app->OnStartingDone(_startScene);
    });
}

void StartingAppState::PerformExit()
{
    if (_internalData && _internalData->gameCamera)
        _internalData->gameCamera->GetGameObject().SetActive(true);
    StartingWelcomeShow(false);
    if (_internalData) {
        if (Engine::GameObject* screen = _internalData->welcomeScreen.Get())
            Engine::Object::Destroy(screen);
        _internalData->welcomeScreen = nullptr;
    }
    ReleaseMainProcess();
    // Syncing starts on leaving this state, so it does not run while the start is still loading
    // the player.
    if (SyncManager* live = SyncManager::Instance())
        live->Activate();
}

void StartingAppState::HideCurrentGui()
{
    if (GameUIController* ui = GameUIController::Instance())
        ui->SwitchToEmpty();
    if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->CloseAllWindows(true, true);
}

void StartingAppState::DeactivateCurrentScene()
{
    SceneController::DeactivateScene(_currentSceneForRestart);
    // Forgotten at once, as the steps that follow may dispose of this scene.
    _currentSceneForRestart = nullptr;
}

// Shared by the restart, with its two flags, and the destructor, which passes true for both.
// Objects are tested for null, so a graph that stopped halfway can be taken down as well.
void StartingAppState::DisposeSomeControllers(bool reloadLibrary, bool reloadQuillmere)
{
    StartupObjects& o = *_objects;
    // Downloads are paused first, so that they do not go on while the controllers are taken apart.
    if (AssetsManager* manager = AssetsManager::Instance())
        manager->SetDownloadIsPaused(true);
    Core::AudioController::Dispose();
    if (o.tutorial) {
        // Disposed of while the owning pointer is still set, then freed. The tutorial goes before
        // the UI it was attached to in item 34.
        o.tutorial->Dispose();
        o.tutorial.reset();
    }
    // Tested first, so that taking down a start which never used the curtain leaves it alone.
    if (LoaderOverlayManager::IsInitialized())
        LoaderOverlayManager::Dispose();
    if (o.ui) {
        o.ui->Dispose();
        o.ui.reset();
    }
    if (o.hudDrop) {
        o.hudDrop->Dispose();
        o.hudDrop.reset();
    }
    if (o.hudPrice) {
        o.hudPrice->Dispose();
        o.hudPrice.reset();
    }
    if (o.windows) {
        o.windows->Dispose();
        o.windows.reset();
    }
    if (o.ftueLog) {
        o.ftueLog->Dispose();
        o.ftueLog.reset();
    }
    if (reloadLibrary) {
        // The request controller was made with the player's id and locale, so it goes when the
        // player does. Item 14 makes a new one.
        if (o.requests) {
            o.requests->Dispose();
            o.requests.reset();
        }
        if (Server::PingController::IsInitialized())
            Server::PingController::Instance().Dispose();
    }
    if (reloadQuillmere)
        SceneController::Dispose();
    if (o.player) {
        if (reloadLibrary) {
            // The sync manager goes before the player, and the two are kept or replaced together.
            if (o.sync) {
                o.sync->Dispose();
                o.sync.reset();
            }
            o.player->Dispose();
            o.player.reset();
        } else {
            // The player outlives a restart without a library reload and stays on hold until item
            // 31 finalizes it again.
            o.player->HoldTillNextFinalization();
        }
    }
    if (auto* logger = DebugLogger::Instance())
        logger->Dispose();
}

// Takes down what belongs to the location. It is safe to call twice, because an object that has
// been freed is null and is passed over the second time.
void StartingAppState::DisposeLocationManagers()
{
    StartupObjects& o = *_objects;
    if (o.hider) {
        o.hider->Dispose();
        o.hider.reset();
    }
    if (o.camera) {
        o.camera->Dispose();
        o.camera.reset();
    }
    if (o.dialogue) {
        o.dialogue->Dispose();
        o.dialogue.reset();
    }
    if (o.bubbles) {
        o.bubbles->Dispose();
        o.bubbles.reset();
    }
    if (o.questReminders) {
        o.questReminders->Dispose();
        o.questReminders.reset();
    }
    if (o.immobileUi) {
        o.immobileUi->Dispose();
        o.immobileUi.reset();
    }
    if (o.npcs) {
        o.npcs->Dispose();
        o.npcs.reset();
    }
    // Has no Dispose call here; destroying it is enough.
    o.sceneDecor.reset();
    if (o.curtain) {
        o.curtain->Dispose();
        o.curtain.reset();
    }
    if (o.questsCutscenes) {
        o.questsCutscenes->Dispose();
        o.questsCutscenes.reset();
    }
    if (o.locationStatesFactory) {
        // Disposed of here but not yet freed: the state machine below still holds a reference to
        // it.
        o.locationStatesFactory->Dispose();
    }
    if (o.locationStateMachine) {
        o.locationStateMachine->Dispose();
        o.locationStateMachine.reset();
    }
    // Freed last, once no state machine refers to it.
    o.locationStatesFactory.reset();
}

} // namespace Norvellan::Game
