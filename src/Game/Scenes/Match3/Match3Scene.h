#pragma once

#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Finish/IFinishMechListener.h"
#include "Engines/Match3Core/Models/IBaseLevelRoundListener.h"
#include "Engines/Match3Core/Utils/M3FaultReporter.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/Match3/ControlLibraryClient.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Scenes/Match3/LevelSoundPool.h"
#include "Game/Scenes/Match3/Match3SceneReferences.h"
#include "Game/Scenes/Match3/Match3SceneSizeHelper.h"
#include "Game/Scenes/Match3/StartLevelBoostInfo.h"
#include "Render/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Assets;
}

namespace Norvellan::Match3 {
class Level;
}
namespace Norvellan::Match3Core {
class BaseReplay;
class IBaseLevelImporter;
} // namespace Norvellan::Match3Core

namespace Norvellan::Game {

class AfterLevelShowController;
class IScreenBackgroundAssets;
class LevelRoundView;
class M3EngineUpdater;
class M3Gfx;
class M3Juggler;
class M3PoolContext;
class M3SceneState;
class MaskView;
class M3TimeLineScheduler;
class M3TweenManager;
class QuillmereLevelRound;
class HintView;
class RecommendBoostView;
class TilesView;

// Hosts one match-3 level at a time: the level model, the round, the view
// timing objects and the level sounds, created once and reused from level to
// level. Views, windows and panels reach it through Instance. It decides
// whether the player may act on the board (interaction locks) and turns an
// imported level into the one that is played: seed, engine tuning, start
// boosts, event bonuses, difficulty correction, record or playback.
//
// Life cycle: the shell runs the init process once, then for each level
// SetLevelToPlay, PrepareToActivate (twelve steps: asset links, background,
// level file, level setup, round, graphics, cameras, views, engine start,
// cloud sync stopped, time scale, UI camera), Activate, and, when the player
// leaves, PrepareToDeactivate and Deactivate. The round advances from the
// engine start on; the player acts only from activation until the round ends.
// A preparation step that fails is logged, what the earlier steps built is
// undone and the shell is told, so the player is never left waiting.
class Match3Scene final : public BaseScene,
                          public Match3::IFinishMechListener,
                          public Match3Core::IBaseLevelRoundListener {
public:
    static constexpr const char* SCENE_NAME = "Match3";
    static constexpr int AUDIO_SOURCES_COUNT = LevelSoundPool::AUDIO_SOURCES_COUNT;
    static constexpr int MAX_SOURCES_BY_OBJECT = LevelSoundPool::MAX_SOURCES_BY_OBJECT;
    // The render texture the board camera's mask draws into.
    static constexpr const char* MASK_TEXTURE = "MaskRT";
    // A board cell's size in world units.
    static constexpr float CELL_SIZE = 1.12f;

    // Reads the tuning from the control values once; becomes Instance. A
    // second live scene is an error (std::logic_error).
    Match3Scene(const ControlLibraryClient& control, const LevelSoundPool::SourceFactory& createSoundSource,
                Match3SceneReferences references = {});
    ~Match3Scene() override;
    Match3Scene(const Match3Scene&) = delete;
    Match3Scene& operator=(const Match3Scene&) = delete;

    static Match3Scene* Instance();
    // The live scene's board layers; null without a scene.
    static const Match3SceneReferences::BoardLayers* CurrentBoardLayers();
    // The scene exists and is active.
    static bool ActiveScene();
    // Scripted runs: every level from now on starts with this seed instead
    // of one drawn from the shared generator (0 draws again), so a run's
    // rounds do not hang on what else drew from it before.
    static void SetForcedLevelSeed(int seed);

    // The level to play next; level is not owned and must outlive its round.
    void SetLevelToPlay(LevelLibItem* level, std::vector<StartLevelBoostInfo> startBoosts, bool debugMode,
                        std::shared_ptr<const Match3Core::BaseReplay> replay);
    // The importer of the target level's file, held until PrepareLevel.
    void SetLevelImporter(std::unique_ptr<Match3Core::IBaseLevelImporter> importer);
    // Imports the level and sets it up to be played. Throws the engine's
    // M3Exception for a level that does not import and "invalid maxSeed!".
    void PrepareLevel();

    // Right after the round loaded: the payout counters back to 0, and the
    // turn log on for the game's first level only, outside debug mode.
    void OnLevelRoundLoaded();

    QuillmereLevelRound& LevelRound() { return *_levelRound; }
    Match3::Level& Level() { return *_level; }
    LevelLibItem* TargetLevelLibItem() const { return _targetLevelLibItem; }
    bool DebugMode() const { return _debugMode; }
    // The recorded round being played back, or none.
    const std::shared_ptr<const Match3Core::BaseReplay>& Replay() const { return _replay; }
    int CurrentRandomSeed() const { return _currentRandomSeed; }
    static const std::string& LevelName();
    static int LevelPreprod();
    const Match3SceneReferences& References() const { return _references; }

    M3TimeLineScheduler& TimeLineScheduler() { return *_m3TimeLineScheduler; }
    M3Juggler& Juggler() { return *_m3Juggler; }
    M3TweenManager& TweenManager() { return *_m3TweenManager; }
    M3EngineUpdater& EngineUpdater() { return *_m3EngineUpdater; }
    // What the pools of the views share; pools and pooled objects must not outlive it.
    M3PoolContext& PoolContext() { return *_poolContext; }
    // What the views of a round hand each other.
    M3SceneState& SceneState() { return *_sceneState; }
    // The page mask; lives as long as the scene.
    MaskView* maskView() const { return _maskView.get(); }

    // Window manager and page switches hold these; throws std::runtime_error
    // "M3 round interaction lock error!" for a removal without an addition.
    void AddM3RoundInteractionsLock();
    void RemoveM3RoundInteractionsLock();
    void SetM3RoundPlayingInProgress(bool inProgress);
    bool M3RoundPlayingInProgress() const { return _m3RoundPlayingInProgress; }
    bool M3RoundInteractionsAllowed() const { return _m3RoundInteractionsAllowed; }
    // Raised when interactions stop being allowed: the booster view drops its
    // choice and the input view aborts its gesture.
    Engine::Event<>& InteractionsRevoked() { return _interactionsRevoked; }

    // The player's confirmed quit of the round in progress. The round refuses
    // it while its board holds the input lock (belts moving, start bonuses,
    // a shuffle, a page move): the quit then waits for the frame that finds
    // the lock gone, and is dropped when the round ends on its own first (won,
    // out of turns: a continuation bought afterwards plays on).
    void QuitRound();

    void PlayLevelClip(const std::string& clipName, float volume, bool loop, Core::AudioController::EType type);
    void ChangeMaskCameraActiveSelf(bool activate);
    // Wins the loaded round through the engine's debug action; the views
    // register it with the debug skip widget, and it unregisters itself.
    void TryWinLevelForDebug();
    void AddTryWinLevelForDebugSkipHandler();
    // Reloads the round of the prepared level with another seed; nothing is
    // read again. Throws std::runtime_error "level round loading error: …".
    void RestartLevelForDebug(int randomSeed);
    void RestartLevelForDebug() { RestartLevelForDebug(_currentRandomSeed); }

    // Where the graphics kit takes its art; without it the kit draws from the
    // match-3 art package of the game's assets controller, and with neither
    // (the round host, tests of the model) the preparation builds no art.
    void SetGfxAssets(Engine::Assets* assets) { _gfxAssets = assets; }
    // Hosts that must reproduce a round (the game app's --seed) fix the seed
    // the level setup gives the level; nullopt lets the scene choose.
    void SetFixedSeed(std::optional<int> seed) { _fixedSeed = seed; }
    // The screen's layout: the background and, once a level is framed, the
    // board are fitted to it, the camera keeping the page it shows (a screen
    // that changes shape mid-level).
    void FitScreen(const Match3ScreenViewport& viewport, const Match3ScreenLayout& layout);
    // Raised each time the level-round view has loaded a round (preparation
    // and debug restart), before the round advances: hosts whose views are
    // still stand-ins hook their answers here.
    Engine::Event<>& LevelRoundViewLoaded() { return _levelRoundViewLoaded; }
    // Null before the init process and after disposal.
    LevelRoundView* RoundView() const { return _levelRoundView.get(); }
    TilesView* Tiles() const { return _tilesView.get(); }
    RecommendBoostView* RecommendBoost() const { return _recommendBoostView.get(); }
    // The report of the first engine fault of the scene's rounds: the level
    // being played ("id{0}") and the round's replay.
    const Match3Core::M3FaultReporter& FaultReporter() const { return _faultReporter; }
    M3Gfx* Gfx() const { return _gfx.get(); }

    void OnLevelRoundFinished(const Match3::FinishMechFinishReason& finishReason) override;
    void OnLevelRoundReplayPlaybackStarted() override {}
    void OnLevelRoundReplayPlaybackFinished() override {}

    // Shows the target level's background (the default one when it cannot
    // be had), fits the background camera, then onDone; without a target
    // level or background the background stays as it is.
    void LoadScreenBg(std::function<void()> onDone);
    void ResizeBgCamera();
    void ShowDefaultScreenBg();
    // Not owned; null until the asset module provides it.
    void SetBackgroundAssets(IScreenBackgroundAssets* assets) { _backgroundAssets = assets; }
    void SetScreenViewport(const Match3ScreenViewport& viewport) { _screenViewport = viewport; }
    // The default background sprite of the scene file.
    std::shared_ptr<const Engine::Sprite> defaultScreenBgSprite;
    // A background sprite's unscaled height in world units: 1024 pixels at 100 a unit.
    static constexpr float SCREEN_BG_SPRITE_HEIGHT = Match3SceneSizeHelper::SCREEN_BG_SIZE_Y / 100.0f;

    // Engine tuning as read from the control values.
    int SwapDuration() const { return _swapDuration; }
    float GravityMaxVel() const { return _gravityMaxVel; }
    float GravityAcc() const { return _gravityAcc; }
    // Jet flight radii for the jet flight view, world units.
    float JetFlightMinRadius() const { return _jetFlightMinRadius; }
    float JetFlightMaxRadius() const { return _jetFlightMaxRadius; }
    int RetryLevelImporterLimit() const { return _retryLevelImporterLimit; }
    const ControlLibraryClient& Control() const { return _control; }

    bool inGameBoostUsedInLastRound = false;
    bool IsAutoevent = false;

protected:
    std::unique_ptr<Core::Process> PerformCreateInitProcess() override;
    void PerformPrepareToActivate(std::function<void()> onDone) override;
    void PerformActivate() override;
    void PerformPrepareToDeactivate() override;
    void PerformDeactivate() override;
    void PerformDispose() override;

private:
    using StepDone = std::function<void()>;

    void CreateSceneObjects();
    void CreateGfx();
    void CreateEngineObjects();
    void PrepareAssetLinks();
    void PrepareLevelImporter(const StepDone& done);
    void PrepareLevelRound();
    void PrepareGfx();
    void PrepareSceneObjects();
    void FrameBoardCamera();
    void LoadLevelRoundView();
    void StartEngine();
    // A preparation step that reports its failure instead of throwing it.
    std::function<void(StepDone)> GuardedStep(std::function<void(const StepDone&)> step);
    void FailPreparation(const std::string& message);
    // What deactivation and a failed preparation share: views, engine,
    // round, level and target back to the state before SetLevelToPlay.
    void ClearPreparedLevel();
    void StopEngine();
    void SetSceneObjectsActive(bool active);
    // A quit waits only for the round it was asked in.
    void AttachFinishListener(bool attach);
    void TrySendPendingQuit();
    void ResetRoundCounters();
    void EnableTurnLog();
    void ClearInstance();
    void AbortTutorialInDebugMode();
    void RemoveTryWinLevelForDebugSkipHandler();
    void OnShowControllerSequenceFinished(bool showRestartLevelWindow, std::optional<BoostLibItem> boost);
    void UpdateWinstreakGardenStage();
    void LeaveLevel();

    int GenerateSeedForLevel();
    int TryGetRecommendedSeed() const;
    int GetRandomSeed() const;
    void WriteTuning();
    // The library's magic-time prices into the loaded round, which reads them
    // when its bonus starts.
    void WriteMagicTimePrices();
    void AddStartBoosts();
    void AddEventBonuses();
    void TryProcessComplexity();
    const ComplexityData* GetComplexityDataForCurrentLevel() const;
    void ApplyComplexityCorrectionToLevel(const ComplexityData& complexityData);
    void TryUpdateM3RoundInteractions();
    void SetScreenBg(std::shared_ptr<const Engine::Sprite> sprite);

    ControlLibraryClient _control;
    Match3SceneReferences _references;
    std::unique_ptr<Match3::Level> _level;
    std::unique_ptr<QuillmereLevelRound> _levelRound;
    // The scene hears the round's replay playback and the finish mech.
    Engine::EventSubscription _replaySubscription;
    Engine::EventSubscription _finishSubscription;
    std::unique_ptr<M3TimeLineScheduler> _m3TimeLineScheduler;
    std::unique_ptr<M3Juggler> _m3Juggler;
    std::unique_ptr<M3TweenManager> _m3TweenManager;
    std::unique_ptr<M3PoolContext> _poolContext;
    std::unique_ptr<M3SceneState> _sceneState;
    std::unique_ptr<MaskView> _maskView;
    std::unique_ptr<M3EngineUpdater> _m3EngineUpdater;
    LevelSoundPool _levelSounds;
    std::unique_ptr<M3Gfx> _gfx;
    std::unique_ptr<TilesView> _tilesView;
    std::unique_ptr<HintView> _hintView;
    std::unique_ptr<RecommendBoostView> _recommendBoostView;
    Match3Core::M3FaultReporter _faultReporter;
    std::unique_ptr<LevelRoundView> _levelRoundView;
    std::unique_ptr<Core::Process> _preparation;
    std::unique_ptr<AfterLevelShowController> _showController;
    Engine::Event<> _levelRoundViewLoaded;
    Engine::Assets* _gfxAssets = nullptr;
    std::optional<int> _fixedSeed;
    Match3ScreenLayout _screenLayout;
    // The board the camera frames (rows, columns); none until a level is framed.
    std::optional<Match3SceneSizeHelper::FramedSize> _framedBoard;
    bool _engineUpdaterRegistered = false;
    // From PrepareToActivate until its last step has run or one has failed.
    bool _preparing = false;

    LevelLibItem* _targetLevelLibItem = nullptr;
    std::vector<StartLevelBoostInfo> _startBoosts;
    std::shared_ptr<const Match3Core::BaseReplay> _replay;
    std::unique_ptr<Match3Core::IBaseLevelImporter> _levelImporter;
    bool _debugMode = false;
    int _currentRandomSeed = 0;

    int _m3RoundInteractionsLockCount = 0;
    bool _m3RoundPlayingInProgress = false;
    bool _quitPending = false;
    bool _m3RoundInteractionsAllowed = false;
    Engine::Event<> _interactionsRevoked;

    int _swapDuration = 0;
    float _gravityMaxVel = 0.0f;
    float _gravityAcc = 0.0f;
    int _jetDurCoef1 = 0;
    int _jetDurCoef2 = 0;
    int _jetMaxTotalDur1 = 0;
    int _jetMaxTotalDur2 = 0;
    float _jetFlightMinRadius = CELL_SIZE;
    float _jetFlightMaxRadius = 2.0f * CELL_SIZE;
    int _retryLevelImporterLimit = 4;
    IScreenBackgroundAssets* _backgroundAssets = nullptr;
    Match3ScreenViewport _screenViewport;
};

} // namespace Norvellan::Game
