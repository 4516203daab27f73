// Match3Scene's life cycle: creation, the preparation of a level, activation,
// the round's end, leaving, deactivation, disposal and the debug restart. Its
// services to views and windows are in Match3Scene.cpp.
#include "Game/Scenes/Match3/Match3Scene.h"

#include "Assets/Assets.h"
#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "Core/Log.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMechFinishReason.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Scenes/Match3/AfterLevelShowController.h"
#include "Game/Scenes/Match3/AfterLevelShowControllerCreator.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardCameraMaskController.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/MaskView.h"
#include "Game/Scenes/Match3/IAfterLevelPlayer.h"
#include "Game/Scenes/Match3/ILevelWindows.h"
#include "Game/Scenes/Match3/IMatch3Analytics.h"
#include "Game/Scenes/Match3/IMatch3Events.h"
#include "Game/Scenes/Match3/IMatch3Shell.h"
#include "Game/Scenes/Match3/IMatch3Ui.h"
#include "Game/Scenes/Match3/IPlayer.h"
#include "Game/Scenes/Match3/ISkipperWidget.h"
#include "Game/Scenes/Match3/ISyncManager.h"
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/TurnLevelLogHelper.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/Hints/HintView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/RecommendBoost/RecommendBoostView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Scene/SceneCamera.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

namespace {

constexpr const char* LOCATION_MUSIC = "map_background";
constexpr float LOCATION_MUSIC_VOLUME = 0.7f;

std::string LoadingResultMessage(int code)
{
    return Match3Core::BaseM3::Get().GetLoadingResultMessageByCode(code);
}

void SetObjectActive(Engine::Component* component, bool active)
{
    if (component)
        component->GetGameObject().SetActive(active);
}

} // namespace

std::unique_ptr<Core::Process> Match3Scene::PerformCreateInitProcess()
{
    auto process = std::make_unique<Core::SerialProcess>(false, "Match3Scene::PerformCreateInitProcess");
    process->AddSyncAction([this] { CreateSceneObjects(); });
    process->AddSyncAction([this] { CreateGfx(); });
    process->AddSyncAction([this] { CreateEngineObjects(); });
    return process;
}

void Match3Scene::CreateSceneObjects()
{
    if (_references.mainCamera) {
        const Engine::Rect viewport = _references.mainCamera->ViewportRect();
        for (Engine::SceneCamera* camera : {_references.bgCamera, _references.boardCamera})
            if (camera)
                camera->SetViewportRect(viewport);
    }
    // The level sound sources exist from construction.
    SetObjectActive(_references.poolContainer, false);
    SetSceneObjectsActive(false);
}

void Match3Scene::CreateGfx()
{
    _poolContext->pooledGameObjectContainer = _references.poolContainer;
    // The kits draw from the match-3 art package unless a caller named their art.
    if (!_gfxAssets)
        if (auto* controller = GameAssetsController::Instance())
            _gfxAssets = Core::AssetFactory::PackageAssetsOf(controller->MainM3().get());
    if (_gfxAssets && !_gfx)
        _gfx = std::make_unique<M3Gfx>(*_gfxAssets);
}

void Match3Scene::CreateEngineObjects()
{
    // The level, the round and the timing objects exist from construction,
    // so views and tests reach them without a life cycle.
    _replaySubscription = _levelRound->baseListeners.Subscribe(*this);
    // Engine faults of the scene's rounds are reported with the round's replay.
    _faultReporter.SetCurrentLevelRound([this] { return _levelRound->GetEncodedReplay(); });
    _m3EngineUpdater->faultReporter = &_faultReporter;
    _m3EngineUpdater->stepped = [this] { TrySendPendingQuit(); };
    _tilesView = std::make_unique<TilesView>(_references.boardLayers.fig1);
    LevelRoundView::Parts parts;
    parts.tilesView = _tilesView.get();
    // The level-round view loads the hint view with each round, shows hints
    // while the board rests and clears it with the round.
    _hintView = std::make_unique<HintView>();
    parts.hintView = _hintView.get();
    // And the hammer recommendation, on the same rests of the board.
    _recommendBoostView = std::make_unique<RecommendBoostView>(_control.boostsMinLevelForTutorial.hammer);
    parts.recommendBoostView = _recommendBoostView.get();
    _levelRoundView = std::make_unique<LevelRoundView>(std::move(parts));
}

void Match3Scene::PerformPrepareToActivate(std::function<void()> onDone)
{
    _preparing = true;
    auto process = std::make_unique<Core::SerialProcess>(false, "Match3Scene::PerformPrepareToActivate");
    Core::SerialProcess& steps = *process;
    steps.AddAsyncAction(GuardedStep([this](const StepDone& done) {
        PrepareAssetLinks();
        done();
    }));
    steps.AddAsyncAction(GuardedStep([this](const StepDone& done) { LoadScreenBg(done); }));
    steps.AddAsyncAction(GuardedStep([this](const StepDone& done) { PrepareLevelImporter(done); }));
    steps.AddAsyncAction(GuardedStep([this](const StepDone& done) {
        PrepareLevel();
        done();
    }));
    steps.AddAsyncAction(GuardedStep([this](const StepDone& done) {
        PrepareLevelRound();
        done();
    }));
    steps.AddAsyncAction(GuardedStep([this](const StepDone& done) {
        PrepareGfx();
        done();
    }));
    steps.AddAsyncAction(GuardedStep([this](const StepDone& done) {
        PrepareSceneObjects();
        done();
    }));
    steps.AddAsyncAction(GuardedStep([this](const StepDone& done) {
        LoadLevelRoundView();
        done();
    }));
    steps.AddAsyncAction(GuardedStep([this](const StepDone& done) {
        StartEngine();
        done();
    }));
    steps.AddAsyncAction(GuardedStep([](const StepDone& done) {
        if (ISyncManager* sync = ISyncManager::Instance())
            sync->Dispose();
        done();
    }));
    steps.AddAsyncAction(GuardedStep([this](const StepDone& done) {
        if (IMatch3Shell* shell = IMatch3Shell::Instance())
            shell->SetTimeScale(_control.timeScaleM3, true);
        done();
    }));
    steps.AddAsyncAction(GuardedStep([](const StepDone& done) {
        if (IMatch3Shell* shell = IMatch3Shell::Instance())
            shell->ChangeOrthographicSizeUICamera(true);
        done();
    }));
    // The previous preparation, if any, has ended: it completed or failed.
    _preparation = std::move(process);
    _preparation->Execute([this, onDone = std::move(onDone)] {
        _preparing = false;
        if (onDone)
            onDone();
    });
}

std::function<void(Match3Scene::StepDone)> Match3Scene::GuardedStep(std::function<void(const StepDone&)> step)
{
    return [this, step = std::move(step)](StepDone done) {
        Match3Scene* scene = this;
        try {
            step(done);
        } catch (const std::exception& error) {
            // Past the preparation (the shell's own completion), a fault is not the level's.
            if (!scene->_preparing)
                throw;
            // The shell may replace this process while it is told: nothing of
            // this step is touched afterwards.
            scene->FailPreparation(error.what());
        }
    };
}

void Match3Scene::FailPreparation(const std::string& message)
{
    Engine::Log::Error("the level cannot be prepared: " + message);
    if (!_preparing)
        return;
    _preparing = false;
    // The shell is told even if the undoing fails: the player must not wait.
    try {
        ClearPreparedLevel();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("the level's preparation cannot be undone: ") + error.what());
    }
    if (ISyncManager* sync = ISyncManager::Instance())
        sync->Activate();
    if (IMatch3Shell* shell = IMatch3Shell::Instance())
        shell->OnMatch3PreparationFailed(message);
}

void Match3Scene::PrepareAssetLinks()
{
    // The board camera's mask draws into the art package's mask texture,
    // through its controller when it has one. The progression element's mask
    // view takes its material here.
    if (_gfxAssets)
        _maskView->MainInit(*_gfxAssets);
    if (!_references.maskCamera || !_gfxAssets)
        return;
    const std::string texture = _gfxAssets->GetRenderTarget(MASK_TEXTURE);
    if (auto* controller = _references.maskCamera->GetComponent<BoardCameraMaskController>())
        controller->SetMaskTexture(texture);
    else if (auto* mask = _references.maskCamera->GetComponent<Engine::SceneCamera>())
        mask->SetTargetTexture(texture);
}

void Match3Scene::PrepareLevelImporter(const StepDone& done)
{
    const std::string file = _targetLevelLibItem ? _targetLevelLibItem->file : std::string();
    const int order = _targetLevelLibItem ? _targetLevelLibItem->order : 0;
    _faultReporter.SetCurrentLevelInfo(_targetLevelLibItem ? "id" + std::to_string(_targetLevelLibItem->id)
                                                           : std::string());
    // Local files answer at once, downloads on a later frame: a failure is
    // reported from the callback, where no step's guard is around it. A
    // download may answer after the scene has gone (a restart of the game).
    LevelImporterFactory::CreateImporterFromFileAsync(
        file, order,
        [this, file, done, life = LifeToken()](std::unique_ptr<Match3Core::IBaseLevelImporter> importer,
                                               const std::string& error) {
            const auto alive = life.lock();
            if (!alive || alive->destroyed)
                return;
            if (!importer) {
                FailPreparation("failed to import from file: " + file + ", errorMsg: " + error);
                return;
            }
            _levelImporter = std::move(importer);
            done();
        });
}

void Match3Scene::PrepareLevelRound()
{
    const int code = _levelRound->Load(*_level);
    if (code != 0)
        throw std::runtime_error("level round (id="
                                 + (_targetLevelLibItem ? std::to_string(_targetLevelLibItem->id) : "unknown")
                                 + ") loading error: " + LoadingResultMessage(code));
    WriteMagicTimePrices();
    ResetRoundCounters();
    if (!_debugMode)
        if (IMatch3Analytics* analytics = IMatch3Analytics::Instance())
            analytics->LogStartLevel();
    AttachFinishListener(true);
    AbortTutorialInDebugMode();
    EnableTurnLog();
}

void Match3Scene::PrepareGfx()
{
    if (_gfx) {
        _gfx->TryInitBlocks(*_levelRound);
        _gfx->Populate(*_levelRound);
    }
    if (_tilesView)
        _tilesView->PopulateGfx(_levelRound->View());
}

void Match3Scene::PrepareSceneObjects()
{
    const auto* boardMech = _levelRound->FindMech<Match3::BoardMech>();
    // On a board of pages the camera shows one page at a time.
    const auto* progression = _levelRound->FindMech<Match3::ProgressionMech>();
    const Match3Core::GridRect shown = progression && progression->PageCount() > 1
                                           ? progression->Pages().front()
                                           : (boardMech ? boardMech->Area() : Match3Core::GridRect());
    _framedBoard.reset();
    if (boardMech)
        _framedBoard = Match3SceneSizeHelper::FramedSize{shown.rowCount, shown.colCount};
    FrameBoardCamera();
    SetSceneObjectsActive(true);
}

void Match3Scene::FrameBoardCamera()
{
    if (_references.boardCamera && _framedBoard)
        Match3SceneSizeHelper::SetBoardCameraSize(*_references.boardCamera, _framedBoard->rows, _framedBoard->cols,
                                                  _control.m3BoardAutoScaleEnabled, _screenLayout);
}

void Match3Scene::FitScreen(const Match3ScreenViewport& viewport, const Match3ScreenLayout& layout)
{
    _screenViewport = viewport;
    _screenLayout = layout;
    ResizeBgCamera();
    if (!_references.boardCamera || !_framedBoard)
        return;
    // The camera stands on its page's centre plus the area's offset: it
    // takes the new offset as it stands, and a page move under way lands
    // with it too (the progression view moves the page's centre).
    const Engine::Vector3 before = Match3SceneSizeHelper::BoardCameraOffset();
    FrameBoardCamera();
    const Engine::Vector3 after = Match3SceneSizeHelper::BoardCameraOffset();
    Engine::Transform& camera = _references.boardCamera->GetTransform();
    camera.SetPosition(camera.Position() + (after - before));
}

void Match3Scene::LoadLevelRoundView()
{
    if (!_levelRoundView)
        return;
    _levelRoundView->Load();
    _levelRoundViewLoaded.Raise();
}

void Match3Scene::StartEngine()
{
    if (_engineUpdaterRegistered)
        return;
    Core::Juggler::AddUpdateHandler(_m3EngineUpdater.get());
    _engineUpdaterRegistered = true;
}

void Match3Scene::StopEngine()
{
    if (!_m3EngineUpdater)
        return;
    if (_engineUpdaterRegistered)
        Core::Juggler::RemoveUpdateHandler(_m3EngineUpdater.get());
    _engineUpdaterRegistered = false;
    _m3EngineUpdater->Clear();
}

void Match3Scene::PerformActivate()
{
    if (IMatch3Ui* ui = IMatch3Ui::Instance())
        ui->SwitchToLevel(_debugMode);
    SetM3RoundPlayingInProgress(true);
    if (_targetLevelLibItem && _targetLevelLibItem->order == 1)
        if (IMatch3Analytics* analytics = IMatch3Analytics::Instance())
            analytics->TryLogFtueAction(IMatch3Analytics::EFtuePlace::FinishDownloadFirstCoreLevel);
}

void Match3Scene::OnLevelRoundFinished(const Match3::FinishMechFinishReason& finishReason)
{
    RemoveTryWinLevelForDebugSkipHandler();
    SetM3RoundPlayingInProgress(false);
    AttachFinishListener(false);
    // A quit window opened during the last moves would stay over the round's end.
    if (IMatch3Ui* ui = IMatch3Ui::Instance())
        ui->CloseLevelQuitWindow();
    if (IAfterLevelPlayer* player = IAfterLevelPlayer::Instance())
        player->SetRoundFinishReason(finishReason.IsVictory(), finishReason.IsManual());
    // The previous round's controller has long finished.
    _showController = AfterLevelShowControllerCreator::CreateShowController(finishReason.IsVictory());
    _showController->BeginShow(finishReason.IsManual(),
                               [this](bool showRestartLevelWindow, std::optional<BoostLibItem> boost) {
                                   OnShowControllerSequenceFinished(showRestartLevelWindow, boost);
                               });
}

void Match3Scene::OnShowControllerSequenceFinished(bool showRestartLevelWindow, std::optional<BoostLibItem> boost)
{
    ILevelWindows* windows = ILevelWindows::Instance();
    if (!showRestartLevelWindow || !windows) {
        UpdateWinstreakGardenStage();
        LeaveLevel();
        return;
    }
    LevelLibItem* level = _targetLevelLibItem;
    // The window may answer after the scene has gone (a restart of the game).
    windows->OpenRestartLevelWindow(
        [this, level, life = LifeToken()](bool restart, std::vector<StartLevelBoostInfo> startBoosts) {
            const auto alive = life.lock();
            if (!alive || alive->destroyed)
                return;
            UpdateWinstreakGardenStage();
            if (!restart) {
                LeaveLevel();
                return;
            }
            if (IMatch3Shell* shell = IMatch3Shell::Instance())
                shell->TryStartLevel(level, std::move(startBoosts));
        },
        boost);
}

void Match3Scene::UpdateWinstreakGardenStage()
{
    IPlayer* player = IPlayer::Instance();
    IWinstreakGardenEvent* garden = player ? player->WinstreakGardenEvent() : nullptr;
    if (garden && garden->IsReadyToShow())
        garden->UpdateLastWinstreakStage();
}

void Match3Scene::LeaveLevel()
{
    if (IMatch3Shell* shell = IMatch3Shell::Instance())
        shell->OnMatch3ScreenDone();
}

void Match3Scene::PerformPrepareToDeactivate()
{
    if (IMatch3Shell* shell = IMatch3Shell::Instance())
        shell->ChangeOrthographicSizeUICamera(false);
    SetM3RoundPlayingInProgress(false);
    if (IMatch3Ui* ui = IMatch3Ui::Instance()) {
        ui->SwitchToEmpty();
        ui->CloseAllWindows(false, false);
    }
}

void Match3Scene::PerformDeactivate()
{
    ClearPreparedLevel();
    if (IMatch3Shell* shell = IMatch3Shell::Instance())
        shell->PlayAppClip(LOCATION_MUSIC, LOCATION_MUSIC_VOLUME, true, Core::AudioController::EType::Music);
    if (ISyncManager* sync = ISyncManager::Instance())
        sync->Activate();
}

void Match3Scene::ClearPreparedLevel()
{
    // The view's load starts by activating the timing objects: a view that
    // never got that far has nothing to clear but the pooled objects.
    if (_levelRoundView && _m3TimeLineScheduler->IsActive())
        _levelRoundView->Clear(true);
    else
        _poolContext->DisposeAllInstancesOfAllPools();
    StopEngine();
    AttachFinishListener(false);
    _levelRound->Clear();
    inGameBoostUsedInLastRound = false;
    _currentRandomSeed = 0;
    _level->Clear();
    _faultReporter.SetCurrentLevelInfo({});
    _levelImporter.reset();
    _targetLevelLibItem = nullptr;
    ShowDefaultScreenBg();
    SetSceneObjectsActive(false);
}

void Match3Scene::PerformDispose()
{
    RemoveTryWinLevelForDebugSkipHandler();
    StopEngine();
    _showController.reset();
    _preparation.reset();
    _levelRoundView.reset();
    _hintView.reset();
    _recommendBoostView.reset();
    _tilesView.reset();
    _m3EngineUpdater.reset();
    _replaySubscription.Reset();
    _faultReporter.ClearCurrentLevelRound();
    _gfx.reset();
    _poolContext->RemoveAllPools();
    _poolContext->pooledGameObjectContainer = nullptr;
    ClearInstance();
    UnloadOwnScene();
}

void Match3Scene::RestartLevelForDebug(int randomSeed)
{
    // Once the round has ended its end plays on (overlays, then the end
    // window or the way out): a new round would have that end shown over it.
    if (!_m3RoundPlayingInProgress) {
        Engine::Log::Warning("Match3Scene: no debug restart while the round is not being played");
        return;
    }
    RemoveTryWinLevelForDebugSkipHandler();
    _currentRandomSeed = randomSeed;
    if (_levelRoundView)
        _levelRoundView->Clear(false);
    AttachFinishListener(false);
    _levelRound->Clear();
    inGameBoostUsedInLastRound = false;
    _level->LoadRandomSeed(randomSeed);
    const int code = _levelRound->Load(*_level);
    if (code != 0)
        throw std::runtime_error("level round loading error: " + LoadingResultMessage(code));
    WriteMagicTimePrices();
    AttachFinishListener(true);
    AbortTutorialInDebugMode();
    LoadLevelRoundView();
    _m3EngineUpdater->Clear();
    if (IMatch3Ui* ui = IMatch3Ui::Instance())
        ui->ReloadLevelConditionPanel();
}

void Match3Scene::SetSceneObjectsActive(bool active)
{
    SetObjectActive(_references.boardCamera, active);
    SetObjectActive(_references.bgCamera, active);
    // The background too: other scenes' cameras would show it over theirs.
    SetObjectActive(_references.screenBg, active);
    if (_references.board)
        _references.board->SetActive(active);
}

void Match3Scene::AttachFinishListener(bool attach)
{
    _quitPending = false;
    _finishSubscription.Reset();
    if (!attach)
        return;
    if (auto* finish = _levelRound->FindMech<Match3::FinishMech>())
        _finishSubscription = finish->listeners.Subscribe(*this);
}

void Match3Scene::AbortTutorialInDebugMode()
{
    if (!_debugMode)
        return;
    if (auto* tutorial = _levelRound->FindMech<Match3::TutorialMech>())
        tutorial->AbortOnCurrentRound();
}

void Match3Scene::AddTryWinLevelForDebugSkipHandler()
{
    if (ISkipperWidget* skipper = ISkipperWidget::Instance())
        skipper->AddSkipHandler(this, [this] { TryWinLevelForDebug(); });
}

void Match3Scene::RemoveTryWinLevelForDebugSkipHandler()
{
    if (ISkipperWidget* skipper = ISkipperWidget::Instance())
        skipper->RemoveSkipHandler(this);
}

} // namespace Norvellan::Game
