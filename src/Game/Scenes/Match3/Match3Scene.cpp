/*
 * Owns a level, its round and the objects that time and show it, and prepares the level for play.
 * SetLevelToPlay and SetLevelImporter store the inputs; PrepareLevel then imports the level and
 * writes the seed, tuning, boosts, event bonuses and difficulty correction into it. The player's
 * level controller is told which seed was drawn and which correction applied. During play the
 * scene combines a playing flag with a lock count to decide whether interactions are allowed, and
 * holds a quit request until the round accepts input. It also picks the background picture, which
 * may arrive through a callback.
 */
#include "Game/Scenes/Match3/Match3Scene.h"

#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Processes/Process.h"
#include "Core/Log.h"
#include "Core/Random.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/Levels/JetLevelMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLevelMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/Levels/GravityLevelMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgWinAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/ExitAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/StartBonusLevelMech.h"
#include "Engines/Match3/Models/Mechs/Swap/Levels/SwapLevelMech.h"
#include "Engines/Match3/Models/Mechs/Turns/Levels/TurnLevelMech.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Replays/BaseReplay.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/AfterLevelShowController.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/ILevelController.h"
#include "Game/Scenes/Match3/IMatch3Events.h"
#include "Game/Scenes/Match3/IPlayer.h"
#include "Game/Scenes/Match3/IScreenBackgroundAssets.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/TurnLevelLogHelper.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/Hints/HintView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/MaskView.h"
#include "Game/Scenes/Match3/Views/RecommendBoost/RecommendBoostView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Game/Server/Responses/ResponseTargeting.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Json/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

Match3Scene* g_scene = nullptr;
// The name and preprod value sit outside the scene, so the static queries still answer with the
// last prepared level after the scene is gone.
std::string g_levelName;
int g_levelPreprod = 0;

// Tuning values at or below this, or NaN, mean "not set".
constexpr float MIN_TUNING_VALUE = 1e-7f;

bool IsSet(float value)
{
    return !std::isnan(value) && value > MIN_TUNING_VALUE;
}

// Null without a player, so callers test the result before they report seeds or read streaks.
ILevelController* PlayerLevels()
{
    IPlayer* player = IPlayer::Instance();
    return player ? player->Levels() : nullptr;
}

} // namespace

Match3Scene::Match3Scene(const ControlLibraryClient& control, const LevelSoundPool::SourceFactory& createSoundSource,
                         Match3SceneReferences references)
    : BaseScene(SCENE_NAME)
    , _control(control)
    , _references(references)
    , _levelSounds(createSoundSource)
{
    // Checked before anything is built, so a refused second scene leaves the first one's pointer
    // untouched.
    if (g_scene)
        throw std::logic_error("there must be only one Match3Scene!");
    _level = std::make_unique<Match3::Level>();
    _levelRound = std::make_unique<QuillmereLevelRound>(Match3Core::BaseM3::Get().CreateMechApi());
    _m3TimeLineScheduler = std::make_unique<M3TimeLineScheduler>();
    _m3Juggler = std::make_unique<M3Juggler>();
    _poolContext = std::make_unique<M3PoolContext>();
    _poolContext->pooledGameObjectContainer = _references.poolContainer;
    _sceneState = std::make_unique<M3SceneState>();
    // The prefab has no page-mask picture of its own: the mask keeps its
    // state, materials and the level background, and clips the board's root
    // to the page.
    _maskView = std::make_unique<MaskView>();
    _maskView->Bind(nullptr, nullptr, _references.screenBg);
    _maskView->BindPageClip(_references.board,
                            _references.boardCamera ? &_references.boardCamera->GetTransform() : nullptr);
    _m3TweenManager = std::make_unique<M3TweenManager>();
    // The updater keeps references to the round, the scheduler and the juggler, so all three must
    // exist by now and must outlive it.
    _m3EngineUpdater = std::make_unique<M3EngineUpdater>(*_levelRound, *_m3TimeLineScheduler, *_m3Juggler);

    _swapDuration = control.m3SwapDuration;
    // The pair is taken together or not at all: with just one of the two set, both members keep
    // the values they had, so a library speed is not mixed with a built-in acceleration.
    if (IsSet(control.m3GravityMaxVel) && IsSet(control.m3GravityAcc)) {
        _gravityMaxVel = control.m3GravityMaxVel;
        _gravityAcc = control.m3GravityAcc;
    }
    _jetDurCoef1 = control.m3JetFlightDurCoef1;
    _jetDurCoef2 = control.m3JetFlightDurCoef2;
    _jetMaxTotalDur1 = control.m3JetFlightMaxTotalDur1;
    _jetMaxTotalDur2 = control.m3JetFlightMaxTotalDur2;
    // Taken as a pair too. The library gives the radii in cells and the members hold them scaled
    // by CELL_SIZE, so a radius of 2 becomes 2 * CELL_SIZE.
    if (IsSet(control.m3JetFlightMinRadius) && IsSet(control.m3JetFlightMaxRadius)) {
        _jetFlightMinRadius = control.m3JetFlightMinRadius * CELL_SIZE;
        _jetFlightMaxRadius = control.m3JetFlightMaxRadius * CELL_SIZE;
    }
    _retryLevelImporterLimit = control.retryLevelImporterLimit;
    // Published last: Instance returns null while the members are being built, and a constructor
    // that throws leaves no pointer behind.
    g_scene = this;
}

Match3Scene::~Match3Scene()
{
    // Cleared before the teardown, so code that asks for Instance while the members go gets null
    // instead of a half-destroyed scene. The comparison protects a newer scene created after
    // ClearInstance.
    if (g_scene == this)
        g_scene = nullptr;
    // Runs while the views, the updater and the round still exist; the resets below take them away
    // one by one.
    StopEngine();
    RemoveTryWinLevelForDebugSkipHandler();
    // The views and the updater refer to the round and the timing objects: they go first.
    _showController.reset();
    _preparation.reset();
    _replaySubscription.Reset();
    _levelRoundView.reset();
    _hintView.reset();
    _recommendBoostView.reset();
    _tilesView.reset();
    _m3EngineUpdater.reset();
    _gfx.reset();
}

const Match3SceneReferences::BoardLayers* Match3Scene::CurrentBoardLayers()
{
    const Match3Scene* scene = Instance();
    return scene ? &scene->References().boardLayers : nullptr;
}

Match3Scene* Match3Scene::Instance()
{
    return g_scene;
}

bool Match3Scene::ActiveScene()
{
    return g_scene && g_scene->IsActive();
}

const std::string& Match3Scene::LevelName()
{
    return g_levelName;
}

int Match3Scene::LevelPreprod()
{
    return g_levelPreprod;
}

// Only stores the choice; nothing reaches the level until PrepareLevel. The library item is not
// owned and may be null, in which case the level gets no id here and no recommended seed, event
// bonus or correction.
void Match3Scene::SetLevelToPlay(LevelLibItem* level, std::vector<StartLevelBoostInfo> startBoosts, bool debugMode,
                                 std::shared_ptr<const Match3Core::BaseReplay> replay)
{
    _targetLevelLibItem = level;
    _startBoosts = std::move(startBoosts);
    _debugMode = debugMode;
    _replay = std::move(replay);
}

void Match3Scene::SetLevelImporter(std::unique_ptr<Match3Core::IBaseLevelImporter> importer)
{
    _levelImporter = std::move(importer);
}

// Fills the level in a fixed order: the import comes first because everything after it writes into
// mechs that the import provides or changes values on the imported level. Each call uses up the
// importer, so SetLevelImporter must run again before the next one.
void Match3Scene::PrepareLevel()
{
    if (!_levelImporter)
        throw std::logic_error("no level importer to prepare the level from");
    _level->Clear();
    // The importer is dropped whether or not the import succeeds.
    const std::unique_ptr<Match3Core::IBaseLevelImporter> importer = std::move(_levelImporter);
    _level->Import(*importer);
    // Read before Dispose, while the importer still holds its source.
    g_levelName = importer->GetFileName();
    g_levelPreprod = importer->GetLevelPreprod();
    importer->Dispose();

    // A fixed seed bypasses GenerateSeedForLevel, so the level controller is not told of it and no
    // recommended seed is marked as played.
    _currentRandomSeed = _fixedSeed ? *_fixedSeed : GenerateSeedForLevel();
    _level->LoadRandomSeed(_currentRandomSeed);
    if (_targetLevelLibItem) {
        _level->levelId = _targetLevelLibItem->id;
        _level->levelLib = _targetLevelLibItem->LibraryType() == LevelLibraryType::Event ? 2 : 1;
    }
    WriteTuning();
    AddStartBoosts();
    // A debug run leaves the player's event streaks and the stored correction name alone, and
    // plays the level at its own difficulty.
    if (!_debugMode) {
        AddEventBonuses();
        TryProcessComplexity();
    }
    if (_replay)
        _level->Replay().LoadForPlayback(_replay);
    else
        _level->Replay().LoadForRecord();
}

void Match3Scene::OnLevelRoundLoaded()
{
    ResetRoundCounters();
    EnableTurnLog();
}

void Match3Scene::ResetRoundCounters()
{
    _levelRound->totalKeyDropCount = 0;
    _levelRound->totalCoinDropCount = 0;
    _levelRound->magicTimeCoinDropCount = 0;
    _levelRound->hintedTurnCount = 0;
}

void Match3Scene::EnableTurnLog()
{
    TurnLevelLogHelper::SetEnabled(!_debugMode && _targetLevelLibItem && _targetLevelLibItem->order == 1);
}

void Match3Scene::ClearInstance()
{
    // Gives up the pointer while the scene still lives, which lets the next scene pass the
    // constructor's check.
    if (g_scene == this)
        g_scene = nullptr;
}

namespace {
// Shared by all scenes and kept until it is set again; 0 or less means no seed is forced.
int g_forcedLevelSeed = 0;
} // namespace

void Match3Scene::SetForcedLevelSeed(int seed) { g_forcedLevelSeed = seed; }

// Picks the seed by precedence: a forced one, then a recommended one not yet played, then a random
// one. Each branch reports its seed to the level controller when there is one, so a new branch has
// to do the same.
int Match3Scene::GenerateSeedForLevel()
{
    if (g_forcedLevelSeed > 0) {
        if (ILevelController* levels = PlayerLevels())
            levels->SetPlayedLevelSeed(g_forcedLevelSeed);
        return g_forcedLevelSeed;
    }
    const int recommended = TryGetRecommendedSeed();
    if (recommended != 0) {
        if (ILevelController* levels = PlayerLevels()) {
            // Marks the seed as used up, so the next search in TryGetRecommendedSeed can move on
            // to the following one.
            levels->AddPlayedRecommendedSeed(recommended);
            levels->SetPlayedLevelSeed(recommended);
        }
        _levelRound->recommendedSeedMode = true;
        return recommended;
    }
    const int seed = GetRandomSeed();
    if (ILevelController* levels = PlayerLevels())
        levels->SetPlayedLevelSeed(seed);
    return seed;
}

// Returns the first seed in library order that the player has not had, or 0 for none. With seeds
// 11 and 12 and 11 already played, it gives 12. Without a level controller nothing counts as
// played, so the first seed is returned.
int Match3Scene::TryGetRecommendedSeed() const
{
    if (!_control.recommendedSeedsEnabled || !_targetLevelLibItem || _targetLevelLibItem->Type() != LevelType::Usual
        || _debugMode)
        return 0;
    const ILevelController* levels = PlayerLevels();
    for (int seed : _targetLevelLibItem->recommendedSeeds)
        if (!levels || !levels->TestRecommendedSeedWasPlayed(seed))
            return seed;
    return 0;
}

int Match3Scene::GetRandomSeed() const
{
    // A limit of 5 draws from 1 to 5, and 0 draws from 1 to INT_MAX - 1. INT_MAX itself is refused
    // because adding 1 for the exclusive bound would overflow. The draw starts at 1, which keeps 0
    // free as the sign for no seed.
    const int maxSeed = _control.seedVariations;
    if (maxSeed < 0 || maxSeed == INT_MAX)
        throw Match3Core::M3Exception("Match3Scene", "invalid maxSeed!", "", 0);
    // Range's upper bound is exclusive.
    return Engine::Random::Range(1, maxSeed == 0 ? INT_MAX : maxSeed + 1);
}

// A level need not have each of these mechs, so every lookup is tested and a missing one is
// skipped.
void Match3Scene::WriteTuning()
{
    if (auto* swap = _level->GetMech<Match3::SwapLevelMech>(true))
        swap->SetSwapDuration(_swapDuration);
    if (auto* gravity = _level->GetMech<Match3::GravityLevelMech>(true)) {
        gravity->SetMaxVel(_gravityMaxVel);
        gravity->SetAcc(_gravityAcc);
    }
    if (auto* jet = _level->GetMech<Match3::JetLevelMech>(true)) {
        jet->SetDurationCoef1(_jetDurCoef1);
        jet->SetDurationCoef2(_jetDurCoef2);
        jet->SetMaxTotalDuration1(_jetMaxTotalDur1);
        jet->SetMaxTotalDuration2(_jetMaxTotalDur2);
    }
}

namespace {

// The library's record in the round's terms: a missing record leaves the
// round's own prices.
Match3::MagicTimeBoostCost RoundPrices(const std::optional<ControlLibraryClient::MagicTimeBoostCost>& library,
                                       const Match3::MagicTimeBoostCost& own)
{
    if (!library)
        return own;
    // The two records name the same boosts differently: rocket fills line, bee fills jet and
    // spinner fills colorBomb.
    return {.line = library->rocket, .jet = library->bee, .bomb = library->bomb, .colorBomb = library->spinner};
}

} // namespace

void Match3Scene::WriteMagicTimePrices()
{
    auto* magicTime = _levelRound->FindMech<Match3::MagicTimeMech>();
    if (!magicTime)
        return;
    // The fallback is a freshly built record, not the prices the mech holds now, so repeated calls
    // give the same result. Turn and coin prices fall back separately.
    const Match3::MagicTimeBoostCost own;
    magicTime->turnsCost = RoundPrices(_control.magicTimeBoostCostTurns, own);
    magicTime->coinsCost = RoundPrices(_control.magicTimeBoostCostCoins, own);
}

void Match3Scene::AddStartBoosts()
{
    auto* startBonus = _level->GetMech<Match3::StartBonusLevelMech>(true);
    if (!startBonus)
        return;
    // The id is cast without a lookup, so the library's boost ids and the values of
    // StartAndFailBoostsType must be kept in step.
    for (const StartLevelBoostInfo& boost : _startBoosts)
        startBonus->StartBoostsInfos().emplace_back(static_cast<Match3::StartAndFailBoostsType>(boost.Id()),
                                                    boost.IsFree());
}

// Adds the rewards of two events, each with its own condition on the level type. Both may apply to
// the same level, and their bonuses then add up.
void Match3Scene::AddEventBonuses()
{
    IPlayer* player = IPlayer::Instance();
    auto* startBonus = _level->GetMech<Match3::StartBonusLevelMech>(true);
    if (!player || !_targetLevelLibItem || !startBonus)
        return;
    const LevelType type = _targetLevelLibItem->Type();
    IPaintsEvent* paints = player->PaintsEvent();
    if (paints && paints->IsReadyToShow() && (type == LevelType::Usual || type == LevelType::AutoEvent)) {
        if (paints->WinStreak() > 0)
            for (const auto& bonus : paints->GetDropByWinstreak())
                startBonus->AddWinStreakBonus(bonus);
        // Done even with a streak of 0: the condition above guards only the bonuses.
        paints->SaveTempWinStreak();
    }
    IWinstreakGardenEvent* garden = player->WinstreakGardenEvent();
    if (garden && garden->IsReadyToShow() && type != LevelType::Hardcore) {
        if (garden->CurrentStage() > 0)
            for (const auto& bonus : garden->GetDropForCurrentStage())
                startBonus->AddWinStreakBonus(bonus);
        // Also done at stage 0, for any level that takes part in the event.
        garden->SetFinishedLastLevel(false);
    }
}

// Applies at most one correction, then records its name. With no fitting entry the name is
// cleared, so the controller does not keep the one from an earlier level.
void Match3Scene::TryProcessComplexity()
{
    const ComplexityData* chosen = GetComplexityDataForCurrentLevel();
    if (chosen)
        ApplyComplexityCorrectionToLevel(*chosen);
    ILevelController* levels = PlayerLevels();
    if (!levels)
        return;
    if (!chosen) {
        levels->SetLastUsualEaseName("");
        return;
    }
    // The item cannot be null here, because a chosen entry comes from its own list.
    levels->SetLastUsualEaseName(_targetLevelLibItem->GetComplexityName(*chosen));
}

namespace {

// The entry's audience as the library holds it (ResponseTargeting[]); an
// entry whose rules do not read is for nobody.
bool Fits(const IPlayer& player, const ComplexityData& entry)
{
    // An entry without rules is still put to the player with an empty list, so the player object
    // decides what no targeting means.
    if (entry.targeting.Empty())
        return player.CheckTargeting({});
    try {
        std::vector<Server::ResponseTargeting> rules;
        Engine::Json::Read(entry.targeting.text, [&rules](const nlohmann::json& tree) {
            rules = tree.get<std::vector<Server::ResponseTargeting>>();
        });
        return player.CheckTargeting(rules);
    } catch (const Engine::Json::JsonException& error) {
        Engine::Log::Error(std::string("Match3Scene: a difficulty correction's targeting does not read: ")
                           + error.what());
        // The caller then goes on to the next entry, so one unreadable record does not stop the
        // level from being prepared.
        return false;
    }
}

} // namespace

// Picks the entry with the highest count that the fail streak has reached and whose targeting
// fits. With counts 0, 3 and 5 and a streak of 4, the order is 5, 3, 0: 5 is too high, 3 is taken
// if it fits, and otherwise 0 is tried. The result points into the library item's list, so it is
// valid only while that list is unchanged.
const ComplexityData* Match3Scene::GetComplexityDataForCurrentLevel() const
{
    if (!_targetLevelLibItem || _targetLevelLibItem->complexity.empty())
        return nullptr;
    // A reference, so the sort reorders the library item's own list and not a copy.
    auto& entries = _targetLevelLibItem->complexity;
    // Stable: entries with equal counts keep the library's order, so the
    // same library always picks the same entry.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ComplexityData& a, const ComplexityData& b) {
                         return a.count > b.count;
                     });
    const ILevelController* levels = PlayerLevels();
    const IPlayer* player = IPlayer::Instance();
    if (!levels || !player)
        return nullptr;
    const unsigned failStreak = levels->UsualFailStreak();
    // The test for 0 or less comes before the cast, since a negative count would turn into a huge
    // unsigned number. Such entries match any streak.
    for (const ComplexityData& entry : entries)
        if ((entry.count <= 0 || static_cast<unsigned>(entry.count) <= failStreak) && Fits(*player, entry))
            return &entry;
    return nullptr;
}

void Match3Scene::ApplyComplexityCorrectionToLevel(const ComplexityData& complexityData)
{
    if (auto* generator = _level->GetMech<Match3::GeneratorLevelMech>(true)) {
        for (const ColorData& color : complexityData.colors) {
            // Formed in single precision and rounded half to even: 0.125 gives 12.
            const float weight = color.value * 100.0f;
            generator->GenColorWeightOverrides().push_back({color.color, static_cast<int>(std::nearbyint(weight))});
        }
    }
    // A count of 0 or less means the correction leaves the level's own number of turns as it is.
    if (complexityData.steps > 0)
        if (auto* turns = _level->GetMech<Match3::TurnLevelMech>(true))
            turns->SetTurnCountOverride(complexityData.steps);
}

// Locks are counted, so several callers can block the round independently. Each Add needs exactly
// one Remove: after two Adds and one Remove, interactions are still blocked.
void Match3Scene::AddM3RoundInteractionsLock()
{
    ++_m3RoundInteractionsLockCount;
    TryUpdateM3RoundInteractions();
}

void Match3Scene::RemoveM3RoundInteractionsLock()
{
    // Tested before the decrement, so an unmatched Remove throws and leaves the count at 0.
    if (_m3RoundInteractionsLockCount <= 0)
        throw std::runtime_error("M3 round interaction lock error!");
    --_m3RoundInteractionsLockCount;
    TryUpdateM3RoundInteractions();
}

void Match3Scene::SetM3RoundPlayingInProgress(bool inProgress)
{
    _m3RoundPlayingInProgress = inProgress;
    TryUpdateM3RoundInteractions();
}

// Recomputes the permission after each change of the flag or the count. The event is raised only
// on the change from allowed to not allowed: a second lock on a blocked round raises nothing, and
// neither does getting the permission back.
void Match3Scene::TryUpdateM3RoundInteractions()
{
    const bool allowed = _m3RoundPlayingInProgress && _m3RoundInteractionsLockCount == 0;
    const bool revoked = _m3RoundInteractionsAllowed && !allowed;
    // Stored before the event is raised, so a handler that asks for the permission already sees it
    // withdrawn.
    _m3RoundInteractionsAllowed = allowed;
    if (revoked)
        _interactionsRevoked.Raise();
}

void Match3Scene::PlayLevelClip(const std::string& clipName, float volume, bool loop,
                                Core::AudioController::EType type)
{
    _levelSounds.PlayLevelClip(clipName, volume, loop, type);
}

void Match3Scene::ChangeMaskCameraActiveSelf(bool activate)
{
    if (_references.maskCamera)
        _references.maskCamera->SetActive(activate);
}

void Match3Scene::TryWinLevelForDebug()
{
    RemoveTryWinLevelForDebugSkipHandler();
    if (_levelRound->InputMech())
        _levelRound->TryTriggerInputAction(std::make_shared<Match3::DbgWinAction>());
}

// Records the request and tries it at once. If input is off at that moment the request stays
// pending, and it takes a later TrySendPendingQuit to send it.
void Match3Scene::QuitRound()
{
    if (!_m3RoundPlayingInProgress)
        return;
    _quitPending = true;
    TrySendPendingQuit();
}

void Match3Scene::TrySendPendingQuit()
{
    if (!_quitPending)
        return;
    const auto* finish = _levelRound->FindMech<Match3::FinishMech>();
    // A round that has stopped playing or is already ending needs no exit, so the request is
    // dropped; left pending, it could end a later round.
    if (!_m3RoundPlayingInProgress || (finish && finish->IsEnding())) {
        _quitPending = false;
        return;
    }
    const auto* input = _levelRound->FindMech<Match3::InputMech>();
    // Returns with the request still pending, unlike the branch above.
    if (input && !input->IsInputEnabled())
        return;
    // Cleared before the action goes out, so a call made from inside it cannot send a second exit.
    _quitPending = false;
    _levelRound->TryTriggerInputAction(std::make_shared<Match3::ExitAction>());
}

// Calls onDone once on each path, but not always later: the early exits and the season picture
// call it before this method returns. A level without a background title keeps the picture already
// shown.
void Match3Scene::LoadScreenBg(std::function<void()> onDone)
{
    const Core::BundleLibItem* background = _targetLevelLibItem ? _targetLevelLibItem->BackgroundLibItem() : nullptr;
    if (!background || background->title.empty()) {
        onDone();
        return;
    }
    const std::string title = background->title;
    const std::optional<std::string> spriteName = Match3SceneSizeHelper::BackgroundSpriteName(title);
    // The default picture stands in when the title maps to no sprite, when there is no asset
    // source, or when the local bundle needs an update.
    if (!spriteName || !_backgroundAssets || _backgroundAssets->CheckLocalBundleNeedUpdate(title)) {
        ShowDefaultScreenBg();
        onDone();
        return;
    }
    IPlayer* player = IPlayer::Instance();
    ISeasonEvent* season = player ? player->SeasonEvent() : nullptr;
    if (!_debugMode && season && season->IsReadyToShow()) {
        // A season event without a picture of its own falls through to the level's background.
        if (std::shared_ptr<const Engine::Sprite> sprite = season->GetLevelBackGround()) {
            SetScreenBg(std::move(sprite));
            onDone();
            return;
        }
    }
    // Shared: exactly one of the two callbacks answers.
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    _backgroundAssets->GetSpriteAsync(
        title, *spriteName,
        [this, done, title, name = *spriteName](std::shared_ptr<const Engine::Sprite> sprite) {
            if (sprite) {
                SetScreenBg(std::move(sprite));
            } else {
                // A request can succeed and still bring no sprite; that is logged and handled like
                // a failed load.
                Engine::Log::Error("There is no " + name + " in " + title);
                ShowDefaultScreenBg();
            }
            (*done)();
        },
        [this, done] {
            ShowDefaultScreenBg();
            (*done)();
        });
}

void Match3Scene::ShowDefaultScreenBg()
{
    SetScreenBg(defaultScreenBgSprite);
}

void Match3Scene::SetScreenBg(std::shared_ptr<const Engine::Sprite> sprite)
{
    if (_references.screenBg)
        _references.screenBg->SetSprite(std::move(sprite));
    // The camera is fitted again after each change of picture, with the new sprite already in
    // place.
    ResizeBgCamera();
}

void Match3Scene::ResizeBgCamera()
{
    // Does nothing unless both the camera and the background renderer are bound.
    if (_references.bgCamera && _references.screenBg)
        Match3SceneSizeHelper::ResizeBgCamera(*_references.bgCamera, _references.screenBg->GetTransform(),
                                              SCREEN_BG_SPRITE_HEIGHT, _screenViewport);
}

} // namespace Norvellan::Game
