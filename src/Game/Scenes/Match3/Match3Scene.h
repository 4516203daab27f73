#pragma once

#include "Core/Event.h"
#include "Game/Scenes/Match3/ControlLibraryClient.h"
#include "Game/Scenes/Match3/SceneLevelItem.h"
#include "Game/Scenes/Match3/LevelSoundPool.h"
#include "Game/Scenes/Match3/Match3SceneReferences.h"
#include "Game/Scenes/Match3/Match3SceneSizeHelper.h"
#include "Game/Scenes/Match3/StartLevelBoostInfo.h"
#include "Render/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Match3 {
class Level;
}
namespace Norvellan::Match3Core {
class BaseReplay;
class IBaseLevelImporter;
} // namespace Norvellan::Match3Core

namespace Norvellan::Game {

class IScreenBackgroundAssets;
class M3EngineUpdater;
class M3Juggler;
class M3PoolContext;
class M3TimeLineScheduler;
class M3TweenManager;
class QuillmereLevelRound;

// Hosts one match-3 level at a time: the level model, the round, the view
// timing objects and the level sounds, created once and reused from level to
// level. Views, windows and panels reach it through Instance. It decides
// whether the player may act on the board (interaction locks) and turns an
// imported level into the one that is played: seed, engine tuning, start
// boosts, event bonuses, difficulty correction, record or playback.
class Match3Scene {
public:
    static constexpr const char* SCENE_NAME = "Match3";
    static constexpr int AUDIO_SOURCES_COUNT = LevelSoundPool::AUDIO_SOURCES_COUNT;
    static constexpr int MAX_SOURCES_BY_OBJECT = LevelSoundPool::MAX_SOURCES_BY_OBJECT;
    // A board cell's size in world units.
    static constexpr float CELL_SIZE = 1.12f;

    // Reads the tuning from the control values once; becomes Instance. A
    // second live scene is an error (std::logic_error).
    Match3Scene(const ControlLibraryClient& control, const LevelSoundPool::SourceFactory& createSoundSource,
                Match3SceneReferences references = {});
    ~Match3Scene();
    Match3Scene(const Match3Scene&) = delete;
    Match3Scene& operator=(const Match3Scene&) = delete;

    static Match3Scene* Instance();
    // The scene exists and is active.
    static bool ActiveScene();
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }

    // The level to play next; level is not owned and must outlive its round.
    void SetLevelToPlay(SceneLevelItem* level, std::vector<StartLevelBoostInfo> startBoosts, bool debugMode,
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
    SceneLevelItem* TargetLevelLibItem() const { return _targetLevelLibItem; }
    bool DebugMode() const { return _debugMode; }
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

    // Window manager and page switches hold these; throws std::runtime_error
    // "M3 round interaction lock error!" for a removal without an addition.
    void AddM3RoundInteractionsLock();
    void RemoveM3RoundInteractionsLock();
    void SetM3RoundPlayingInProgress(bool inProgress);
    bool M3RoundInteractionsAllowed() const { return _m3RoundInteractionsAllowed; }
    // Raised when interactions stop being allowed: the booster view drops its
    // choice and the input view aborts its gesture.
    Engine::Event<>& InteractionsRevoked() { return _interactionsRevoked; }

    void PlayLevelClip(const std::string& clipName, float volume, bool loop, Core::AudioController::EType type);
    void ChangeMaskCameraActiveSelf(bool activate);
    // Wins the loaded round through the engine's debug action.
    void TryWinLevelForDebug();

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

private:
    int GenerateSeedForLevel();
    int TryGetRecommendedSeed() const;
    int GetRandomSeed() const;
    void WriteTuning();
    void AddStartBoosts();
    void AddEventBonuses();
    void TryProcessComplexity();
    const SceneLevelItem::ComplexityData* GetComplexityDataForCurrentLevel() const;
    void ApplyComplexityCorrectionToLevel(const SceneLevelItem::ComplexityData& complexityData);
    void TryUpdateM3RoundInteractions();
    void SetScreenBg(std::shared_ptr<const Engine::Sprite> sprite);

    ControlLibraryClient _control;
    Match3SceneReferences _references;
    std::unique_ptr<Match3::Level> _level;
    std::unique_ptr<QuillmereLevelRound> _levelRound;
    std::unique_ptr<M3TimeLineScheduler> _m3TimeLineScheduler;
    std::unique_ptr<M3Juggler> _m3Juggler;
    std::unique_ptr<M3TweenManager> _m3TweenManager;
    std::unique_ptr<M3PoolContext> _poolContext;
    std::unique_ptr<M3EngineUpdater> _m3EngineUpdater;
    LevelSoundPool _levelSounds;

    SceneLevelItem* _targetLevelLibItem = nullptr;
    std::vector<StartLevelBoostInfo> _startBoosts;
    std::shared_ptr<const Match3Core::BaseReplay> _replay;
    std::unique_ptr<Match3Core::IBaseLevelImporter> _levelImporter;
    bool _debugMode = false;
    int _currentRandomSeed = 0;
    bool _isActive = false;

    int _m3RoundInteractionsLockCount = 0;
    bool _m3RoundPlayingInProgress = false;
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
