/*
 * Exercises the match-3 scene from its construction through level preparation, with in-memory
 * collaborators and a fixed random source. Most tests set control values, the level item and the
 * player first, make a scene, call Prepare, and then read the prepared level's mechanics. Only one
 * scene may exist at a time, so a test that needs another must destroy the first. Further tests
 * cover replays, the reading of the control section, and the sound pool on real engine sources
 * with a silent audio backend.
 */
#include "Game/Scenes/Match3/Match3Scene.h"

#include "Audio/AudioSource.h"
#include "Audio/AudioSystem.h"
#include "Audio/SilentAudioBackend.h"
#include "CommonCore/Audio/AudioDatabase.h"
#include "CommonCore/Storage/UniversalFile.h"
#include "Core/Random.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/Levels/JetLevelMech.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLevelMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/Levels/GravityLevelMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/ExtraTurnsBonus.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/StartBonusLevelMech.h"
#include "Engines/Match3/Models/Mechs/Swap/Levels/SwapLevelMech.h"
#include "Engines/Match3/Models/Mechs/Turns/Levels/TurnLevelMech.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Replays/BaseReplay.h"
#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/EngineLevelSoundSource.h"
#include "Game/Scenes/Match3/IMatch3Events.h"
#include "Game/Scenes/Match3/Match3SceneStandIns.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/TurnLevelLogHelper.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneManager.h"
#include "Storage/DataPaths.h"
#include "Support/FakeSettings.h"
#include "Support/JugglerFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <stdexcept>

namespace Match3SceneTests {

namespace {

using namespace Norvellan;
using Game::Match3Scene;

Game::StartLevelBoostInfo Match3SceneTestBoost(int id, bool isFree)
{
    Game::BoostLibItem item;
    item.id = id;
    return {item, isFree};
}

// Plays nothing: it remembers the clip, the pitch and the number of plays. Its playing flag and
// time never advance by themselves, so a test sets them to stage ends of clips and play lengths.
class FakeSoundSource final : public Game::ILevelSoundSource {
public:
    bool IsPlaying() const override { return playing; }
    const std::string& ClipName() const override { return clip; }
    float PlaybackTime() const override { return time; }
    void Play(const std::string& clipName, float, bool, Core::AudioController::EType, float pitch) override
    {
        clip = clipName;
        playing = true;
        time = 0.0f;
        lastPitch = pitch;
        ++plays;
    }
    bool playing = false;
    std::string clip;
    float time = 0.0f;
    float lastPitch = 0.0f;
    int plays = 0;
};

// Returns the same number for every integer range, even one that excludes it, and records the
// bounds asked for. A seed of 777 in a test therefore came from the random source.
class SpyRandom final : public Engine::IRandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override
    {
        ranges.emplace_back(minInclusive, maxExclusive);
        return answer;
    }
    float Range(float minInclusive, float) override { return minInclusive; }
    int answer = 777;
    std::vector<std::pair<int, int>> ranges;
};

// The paint event with one bonus to give; saves counts how often the scene stored the temporary
// win streak.
class FakePaints final : public Game::IPaintsEvent {
public:
    bool IsReadyToShow() const override { return ready; }
    int WinStreak() const override { return winStreak; }
    Game::StartBonusList GetDropByWinstreak() const override
    {
        return {std::make_shared<Match3::ExtraTurnsBonus>(2, Match3::StartBonusEventType::Paints, true)};
    }
    void SaveTempWinStreak() override { ++saves; }
    bool ready = true;
    int winStreak = 1;
    int saves = 0;
};

class FakeGarden final : public Game::IWinstreakGardenEvent {
public:
    bool IsReadyToShow() const override { return true; }
    int CurrentStage() const override { return stage; }
    Game::StartBonusList GetDropForCurrentStage() const override
    {
        // Two bonuses, against one from the paint event, so a total of three shows that both
        // events were asked.
        return {std::make_shared<Match3::ExtraTurnsBonus>(3, Match3::StartBonusEventType::Garden, true),
                std::make_shared<Match3::ExtraTurnsBonus>(4, Match3::StartBonusEventType::Garden, true)};
    }
    void SetFinishedLastLevel(bool finished) override { finishedLastLevel = finished; }
    void UpdateLastWinstreakStage() override {}
    int stage = 2;
    // Starts true so that the scene's write of false can be seen.
    bool finishedLastLevel = true;
};

class Match3SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The level is read once as text and imported anew by each Prepare; the file name in the
        // item is only a label here.
        levelText = Core::UniversalFile::LoadText(std::string(QM_SOURCE_DIR) + "/content/levels/small-7x7.json");
        item.id = 42;
        item.order = 3;
        item.file = "level/3/small.json";
        // The global source now points into this fixture, so TearDown must clear it before the
        // fixture is destroyed.
        Engine::Random::SetSource(&random);
        player.paints = &paints;
        player.garden = &garden;
    }
    void TearDown() override { Engine::Random::SetSource(nullptr); }

    std::unique_ptr<Match3Scene> MakeScene()
    {
        return std::make_unique<Match3Scene>(control, [this] {
            auto source = std::make_unique<FakeSoundSource>();
            // The scene receives the owning pointers and the test keeps plain ones, usable only
            // while that scene lives. They stand in creation order, which the tests rely on as
            // pool indices.
            sources.push_back(source.get());
            return source;
        });
    }

    // The target level set up as a start would set it; the scene's seed.
    int Prepare(Match3Scene& scene, bool debugMode = false,
                std::shared_ptr<const Match3Core::BaseReplay> replay = nullptr)
    {
        // The order matters: PrepareLevel works on the level and the importer set just before it,
        // and the seed can be read only once it has run.
        scene.SetLevelToPlay(&item, boosts, debugMode, std::move(replay));
        scene.SetLevelImporter(Match3Core::LevelImporterFactory::CreateImporterFromJsonText(levelText, item.file, 0));
        scene.PrepareLevel();
        return scene.CurrentRandomSeed();
    }

    // The engine is declared first, so it is destroyed after all the other members.
    Match3::M3 engine;
    Game::ControlLibraryClient control;
    Game::LevelLibItem item = TestSupport::UsualLevel();
    std::vector<Game::StartLevelBoostInfo> boosts;
    std::vector<FakeSoundSource*> sources;
    TestSupport::FakePlayer player;
    FakePaints paints;
    FakeGarden garden;
    SpyRandom random;
    std::string levelText;
};

TEST_F(Match3SceneTest, IsTheOnlyInstanceAndOwnsTheTimingObjects)
{
    auto scene = MakeScene();
    EXPECT_EQ(Match3Scene::Instance(), scene.get());
    EXPECT_FALSE(Match3Scene::ActiveScene());
    scene->Activate();
    EXPECT_TRUE(Match3Scene::ActiveScene());
    // The constructor refuses a second scene while the first lives. The checks after it make sure
    // the failed attempt did not replace the static timing objects.
    EXPECT_THROW(MakeScene(), std::logic_error);
    EXPECT_EQ(Game::M3TimeLineScheduler::Instance(), &scene->TimeLineScheduler()) << "the refused scene took nothing over";
    EXPECT_EQ(Game::M3EngineUpdater::Instance(), &scene->EngineUpdater());
    scene.reset();
    // The destructor frees the instance, which is what lets other tests make a new scene.
    EXPECT_EQ(Match3Scene::Instance(), nullptr);
}

TEST_F(Match3SceneTest, InteractionsNeedARoundInProgressAndNoLock)
{
    auto scene = MakeScene();
    int revoked = 0;
    scene->InteractionsRevoked().Add([&] { ++revoked; });
    EXPECT_FALSE(scene->M3RoundInteractionsAllowed());
    scene->SetM3RoundPlayingInProgress(true);
    EXPECT_TRUE(scene->M3RoundInteractionsAllowed());
    // Locks are counted: two added here need two removals before interactions return.
    scene->AddM3RoundInteractionsLock();
    scene->AddM3RoundInteractionsLock();
    EXPECT_FALSE(scene->M3RoundInteractionsAllowed());
    // The event fires on the change from allowed to not allowed, so the second lock adds nothing.
    EXPECT_EQ(revoked, 1);
    scene->RemoveM3RoundInteractionsLock();
    EXPECT_FALSE(scene->M3RoundInteractionsAllowed());
    scene->RemoveM3RoundInteractionsLock();
    EXPECT_TRUE(scene->M3RoundInteractionsAllowed());
    try {
        // Removing a lock when none is held throws, and the count must not drop below zero, or a
        // later lock would have no effect.
        scene->RemoveM3RoundInteractionsLock();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "M3 round interaction lock error!");
    }
    EXPECT_TRUE(scene->M3RoundInteractionsAllowed()) << "a failed removal changes nothing";
    scene->SetM3RoundPlayingInProgress(false);
    EXPECT_FALSE(scene->M3RoundInteractionsAllowed());
    // Ending the round is the second such change, this time without any lock.
    EXPECT_EQ(revoked, 2);
}

TEST_F(Match3SceneTest, LevelClipsUseIdleSourcesAtMostFourPerClipThenTheLongestPlaying)
{
    auto scene = MakeScene();
    // One request more than the four sources a single clip may occupy at once.
    for (int i = 0; i < 5; ++i)
        scene->PlayLevelClip("pop", 1.0f, false, Core::AudioController::EType::Sound);
    int playingPop = 0;
    for (FakeSoundSource* source : sources)
        playingPop += source->playing && source->clip == "pop" ? 1 : 0;
    EXPECT_EQ(playingPop, 4) << "the fifth request is ignored";
    // The fifth request did not start the next idle source either.
    EXPECT_EQ(sources[4]->plays, 0);

    // Eleven different clips fill sources 4 to 14, so every source is busy and clip names match
    // indices: source 6 plays "clip6".
    for (int i = 4; i < 15; ++i)
        scene->PlayLevelClip("clip" + std::to_string(i), 1.0f, false, Core::AudioController::EType::Sound);
    // Sources 6 and 9 tie as the longest playing, to show which one gives way.
    for (std::size_t i = 0; i < sources.size(); ++i)
        sources[i]->time = i == 6 || i == 9 ? 3.0f : 1.0f;
    scene->PlayLevelClip("swap", 1.0f, false, Core::AudioController::EType::Sound);
    EXPECT_EQ(sources[9]->clip, "swap") << "the later of the longest-playing sources";
    EXPECT_EQ(sources[6]->clip, "clip6");
    EXPECT_EQ(sources[9]->lastPitch, 1.0f);

    // With one source idle again, the next clip must take it and interrupt nobody.
    sources[2]->playing = false;
    scene->PlayLevelClip("idle", 1.0f, false, Core::AudioController::EType::Sound);
    EXPECT_EQ(sources[2]->clip, "idle");
}

TEST_F(Match3SceneTest, RecommendedSeedsComeFirstThenRandomOnesAndNeverInDebugMode)
{
    control.recommendedSeedsEnabled = true;
    item.recommendedSeeds = {5, 9};
    auto scene = MakeScene();
    std::vector<int> seeds;
    // Three starts with two recommended seeds: 5 and 9 are each used once and noted as played,
    // then the third start falls back to the random 777.
    for (int start = 0; start < 3; ++start) {
        seeds.push_back(Prepare(*scene));
        EXPECT_EQ(scene->LevelRound().recommendedSeedMode, start < 2);
        // Ends the prepared round so that the next start begins with an empty one.
        scene->LevelRound().Clear();
    }
    EXPECT_EQ(seeds, (std::vector<int>{5, 9, 777}));
    EXPECT_EQ(player.levels.playedRecommendedSeeds, (std::vector<int>{5, 9}));
    EXPECT_EQ(player.levels.lastPlayedSeed, 777);
    EXPECT_EQ(scene->Level().RandomSeed(), 777);

    // With the list cleared, seeds 5 and 9 would be available again, so the two results of 777
    // below come from debug mode and from the level's hardness.
    player.levels.playedRecommendedSeeds.clear();
    EXPECT_EQ(Prepare(*scene, true), 777) << "debug mode";
    scene->LevelRound().Clear();
    item.hardness = static_cast<int>(Game::ELevelHardness::AutoEventEasy);
    EXPECT_EQ(Prepare(*scene), 777) << "not a usual level";
}

TEST_F(Match3SceneTest, RandomSeedsSpanOneToTheSeedVariations)
{
    struct Case {
        int seedVariations;
        int rangeEnd;
    };
    // The upper bound is exclusive, so 1000 variations ask for 1 up to 1001. Zero means no limit
    // and asks for the widest range, up to INT_MAX.
    for (const Case c : {Case{1, 2}, Case{0, INT_MAX}, Case{1000, 1001}}) {
        control.seedVariations = c.seedVariations;
        random.ranges.clear();
        auto scene = MakeScene();
        Prepare(*scene);
        // Comparing the complete list also shows that a preparation draws exactly one number.
        EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{1, c.rangeEnd}})) << c.seedVariations;
    }
    // Back to the engine's own random source: with one variation the range from 1 to 2 exclusive
    // holds only 1, so the result is certain even with real random numbers.
    Engine::Random::SetSource(nullptr);
    control.seedVariations = 1;
    auto scene = MakeScene();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Prepare(*scene), 1);
    // The loop below makes further scenes, which would throw while this one exists.
    scene.reset();

    // Negative values are refused, and so is INT_MAX, whose exclusive bound of one more would
    // overflow an int.
    for (int invalid : {-1, INT_MAX}) {
        control.seedVariations = invalid;
        auto failing = MakeScene();
        try {
            Prepare(*failing);
            FAIL() << "no error for " << invalid;
        } catch (const Match3Core::M3Exception& error) {
            EXPECT_EQ(error.Message(), "invalid maxSeed!");
            EXPECT_EQ(error.Code(), 0);
        }
    }
}

TEST_F(Match3SceneTest, TuningIsReadOnceAndWrittenIntoEveryLevel)
{
    control.m3SwapDuration = 250;
    control.m3GravityMaxVel = 0.02f;
    // Gravity needs both its values; with the acceleration at zero, the speed of 0.02 is dropped
    // as well.
    control.m3GravityAcc = 0.0f;
    control.m3JetFlightDurCoef1 = 90;
    control.m3JetFlightDurCoef2 = 700;
    control.m3JetFlightMaxTotalDur1 = 2000;
    control.m3JetFlightMaxTotalDur2 = 3000;
    control.m3JetFlightMinRadius = 2.0f;
    control.m3JetFlightMaxRadius = 3.0f;
    auto scene = MakeScene();
    // The radii are set in tiles and kept in world units of 1.12 per tile: 2 becomes 2.24 and 3
    // becomes 3.36.
    EXPECT_FLOAT_EQ(scene->JetFlightMinRadius(), 2.24f);
    EXPECT_FLOAT_EQ(scene->JetFlightMaxRadius(), 3.36f);
    Prepare(*scene);
    const Match3::Level& level = scene->Level();
    EXPECT_EQ(level.GetMech<Match3::SwapLevelMech>(false)->SwapDuration(), 250);
    EXPECT_EQ(level.GetMech<Match3::GravityLevelMech>(false)->MaxVel(), 0.0f) << "one gravity value missing";
    EXPECT_EQ(level.GetMech<Match3::GravityLevelMech>(false)->Acc(), 0.0f);
    const auto* jet = level.GetMech<Match3::JetLevelMech>(false);
    EXPECT_EQ(jet->DurationCoef1(), 90);
    EXPECT_EQ(jet->DurationCoef2(), 700);
    EXPECT_EQ(jet->MaxTotalDuration1(), 2000);
    EXPECT_EQ(jet->MaxTotalDuration2(), 3000);
    EXPECT_EQ(level.levelId, 42);
    // The level carries its library as a number: 1 for this usual level, 2 for the event level
    // further down.
    EXPECT_EQ(level.levelLib, 1);
    EXPECT_EQ(Match3Scene::LevelName(), "level/3/small.json");
    // Needed before the assignment below: its right side runs first, and making a scene while this
    // one lives throws.
    scene.reset();

    control.m3GravityAcc = 0.001f;
    // Without a maximum radius the minimum from the control values is ignored too, and both fall
    // back to one and two tiles, 1.12 and 2.24.
    control.m3JetFlightMaxRadius = 0.0f;
    scene = MakeScene();
    EXPECT_FLOAT_EQ(scene->JetFlightMinRadius(), 1.12f);
    EXPECT_FLOAT_EQ(scene->JetFlightMaxRadius(), 2.24f);
    item.SetLibraryType(Game::LevelLibraryType::Event);
    Prepare(*scene);
    EXPECT_EQ(scene->Level().GetMech<Match3::GravityLevelMech>(false)->MaxVel(), 0.02f);
    EXPECT_EQ(scene->Level().GetMech<Match3::GravityLevelMech>(false)->Acc(), 0.001f);
    EXPECT_EQ(scene->Level().levelLib, 2);
}

TEST_F(Match3SceneTest, StartBoostsAlwaysAndEventBonusesOutsideDebugMode)
{
    boosts = {Match3SceneTestBoost(1, true), Match3SceneTestBoost(3, false)};
    auto scene = MakeScene();
    Prepare(*scene, true);
    auto* startBonus = scene->Level().GetMech<Match3::StartBonusLevelMech>(false);
    // Boost id 1 becomes the colour bomb and id 3 the bomb with rocket, in the order given and
    // each with its free flag. Debug mode does not hold these back.
    EXPECT_EQ(startBonus->StartBoostsInfos(),
              (std::vector<Match3::StartAndFailBoostsInfo>{{Match3::StartAndFailBoostsType::ColorBomb, true},
                                                           {Match3::StartAndFailBoostsType::BombAndRocket, false}}));
    EXPECT_TRUE(startBonus->WinStreakBonuses().empty());
    EXPECT_EQ(paints.saves, 0);
    EXPECT_EQ(player.levels.lastUsualEaseName, "unset") << "no correction in debug mode";

    Prepare(*scene);
    startBonus = scene->Level().GetMech<Match3::StartBonusLevelMech>(false);
    // One bonus from the paint event and two from the garden.
    EXPECT_EQ(startBonus->WinStreakBonuses().size(), 3u);
    EXPECT_EQ(paints.saves, 1);
    EXPECT_FALSE(garden.finishedLastLevel);

    // A streak and a stage of zero earn nothing, even though both events are still ready to show.
    paints.winStreak = 0;
    garden.stage = 0;
    item.hardness = static_cast<int>(Game::ELevelHardness::HardcoreEventEasy);
    Prepare(*scene);
    EXPECT_TRUE(scene->Level().GetMech<Match3::StartBonusLevelMech>(false)->WinStreakBonuses().empty());
    EXPECT_EQ(paints.saves, 1) << "the paint event skips hardcore levels";
}

TEST_F(Match3SceneTest, TheDifficultyCorrectionFollowsTheFailStreakAndTargeting)
{
    // Each entry holds a log name, targeting rules, the fail count it needs, colour weights and a
    // turn count. The list is deliberately not in order of count.
    item.complexity = {
        {"", {}, 0, {{1, 0.125f}}, 0},
        {"easier", TestSupport::TargetingRules({"payer"}), 2, {{2, 0.375f}, {3, 0.5f}}, 30},
        {"hardest", {}, 5, {{4, 1.0f}}, 0},
    };
    auto scene = MakeScene();
    // Both helpers fetch the mechanic at each call, so they read the level of the latest Prepare.
    const auto overrides = [&] { return scene->Level().GetMech<Match3::GeneratorLevelMech>(false)->GenColorWeightOverrides(); };
    const auto turnOverride = [&] { return scene->Level().GetMech<Match3::TurnLevelMech>(false)->TurnCountOverride(); };

    // A streak of 3 is too short for "hardest" at 5 but enough for "easier" at 2, whose rule this
    // player matches.
    player.levels.usualFailStreak = 3;
    player.matchedRules = {"payer"};
    Prepare(*scene);
    // Weights become whole percentages, with halves going to the even number: 0.375 is 37.5 and
    // gives 38, while 0.125 further down is 12.5 and gives 12.
    EXPECT_EQ(overrides(), (std::vector<Match3::GenColorWeightOverride>{{2, 38}, {3, 50}}));
    EXPECT_EQ(turnOverride(), 30);
    EXPECT_EQ(player.levels.lastUsualEaseName, "easier");
    EXPECT_EQ(item.complexity.front().count, 5) << "sorted in the library item, largest count first";

    // No longer matching "easier", the player falls through to the entry at count 0. The sorted
    // counts are 5, 2 and 0, so its index is 2.
    player.matchedRules.clear();
    Prepare(*scene);
    EXPECT_EQ(overrides(), (std::vector<Match3::GenColorWeightOverride>{{1, 12}}));
    EXPECT_EQ(player.levels.lastUsualEaseName, "index2") << "no log name: its place in the sorted list";

    // The needed count is inclusive: a streak of 5 is enough for an entry at 5.
    player.levels.usualFailStreak = 5;
    Prepare(*scene);
    EXPECT_EQ(player.levels.lastUsualEaseName, "hardest");

    // The only entry is for someone else, so no weights are set and the stored name is overwritten
    // with an empty one, not left at "hardest".
    item.complexity = {{"", TestSupport::TargetingRules({"nobody"}), 0, {{1, 0.5f}}, 0}};
    Prepare(*scene);
    EXPECT_TRUE(overrides().empty());
    EXPECT_EQ(player.levels.lastUsualEaseName, "");

    // Rules that do not read are for nobody.
    item.complexity = {{"", Engine::Json::RawValue{"[{\"data\":"}, 0, {{1, 0.5f}}, 0}};
    Prepare(*scene);
    EXPECT_TRUE(overrides().empty());
    EXPECT_EQ(player.levels.lastUsualEaseName, "");
}

TEST_F(Match3SceneTest, EqualCountsKeepTheLibraryOrder)
{
    item.complexity = {{"first", {}, 1, {}, 0}, {"second", {}, 1, {}, 0}, {"top", {}, 4, {}, 0}};
    // A streak of 2 rules out "top" and leaves two entries with the same count. The sort has to be
    // stable for the library's first one to win.
    player.levels.usualFailStreak = 2;
    auto scene = MakeScene();
    Prepare(*scene);
    EXPECT_EQ(player.levels.lastUsualEaseName, "first");
    EXPECT_EQ(item.complexity[1].logName, "first");
    EXPECT_EQ(item.complexity[2].logName, "second");
}

TEST_F(Match3SceneTest, AReplayKeepsItsSeedAndSettingsWhateverTheControlValues)
{
    control.m3SwapDuration = 210;
    control.seedVariations = 0;
    item.complexity = {{"", {}, 0, {{5, 0.25f}}, 12}};
    // Lives outside the block so that the recording outlasts its scene, which must be gone before
    // the replaying scene is made.
    std::string recorded;
    {
        auto scene = MakeScene();
        // The recorded seed; the replay has to bring it back although the random source answers 99
        // by then.
        random.answer = 4321;
        Prepare(*scene);
        ASSERT_EQ(scene->LevelRound().Load(scene->Level()), 0);
        // Lets the round run a little before its replay is encoded.
        scene->LevelRound().Update(100);
        recorded = scene->LevelRound().GetEncodedReplay();
        scene->LevelRound().Clear();
    }
    std::unique_ptr<Match3Core::BaseReplay> replay;
    Match3Core::BaseReplayDecoder::DecodeErrorType error{};
    ASSERT_TRUE(Match3Core::BaseM3::Get().ReplayDecoder().TryCreateReplayFromString(recorded, replay, error));

    // Everything the recording used is now changed or removed, so the old values found below can
    // come only from the replay.
    control.m3SwapDuration = 400;
    item.complexity.clear();
    random.answer = 99;
    auto scene = MakeScene();
    Prepare(*scene, false, std::move(replay));
    ASSERT_EQ(scene->LevelRound().Load(scene->Level()), 0);
    EXPECT_EQ(scene->LevelRound().RandomSeed(), 4321);
    EXPECT_EQ(scene->Level().GetMech<Match3::SwapLevelMech>(false)->SwapDuration(), 210);
    // The weight of 0.25 recorded as 25 per cent, although the item's complexity list is empty
    // now.
    EXPECT_EQ(scene->Level().GetMech<Match3::GeneratorLevelMech>(false)->GenColorWeightOverrides(),
              (std::vector<Match3::GenColorWeightOverride>{{5, 25}}));
    EXPECT_EQ(scene->Level().GetMech<Match3::TurnLevelMech>(false)->TurnCountOverride(), 12);
    scene->LevelRound().Clear();
}

TEST_F(Match3SceneTest, TheTurnLogRunsOnlyOnTheFirstLevelOutsideDebugMode)
{
    auto scene = MakeScene();
    struct Case {
        int order;
        bool debugMode;
        bool enabled;
    };
    for (const Case c : {Case{1, false, true}, Case{1, true, false}, Case{2, false, false}}) {
        item.order = c.order;
        Prepare(*scene, c.debugMode);
        // Set before every load, so the zero below shows that the hint counter is reset whether or
        // not the log is enabled.
        scene->LevelRound().hintedTurnCount = 3;
        scene->OnLevelRoundLoaded();
        EXPECT_EQ(Game::TurnLevelLogHelper::IsEnabled(), c.enabled) << c.order << (c.debugMode ? " debug" : "");
        EXPECT_EQ(scene->LevelRound().hintedTurnCount, 0);
    }
    // The switch is static and outlives the scene, so it is turned off for the tests that follow.
    Game::TurnLevelLogHelper::SetEnabled(false);
}

TEST(ControlLibraryClientTest, TheShippedLibrarysControlSectionReadsAndMissingKeysKeepDefaults)
{
    // The content path is global: it is saved here and put back as soon as the shipped library has
    // been read.
    const std::filesystem::path content = Engine::DataPaths::ContentPath();
    Engine::DataPaths::SetContentPath(std::string(QM_SOURCE_DIR) + "/content");
    EXPECT_EQ(Game::ControlLibraryClient::ShippedFile().filename(), "Library_en.bin");
    const auto shipped = Game::ControlLibraryClient::LoadShipped();
    Engine::DataPaths::SetContentPath(content);
    EXPECT_TRUE(shipped.recommendedSeedsEnabled);
    EXPECT_EQ(shipped.retryLevelImporterLimit, 2);
    EXPECT_EQ(shipped.m3JetFlightMaxRadius, 6.0f);
    // The board: the first skin, shakes shown, the plain faces.
    EXPECT_EQ(shipped.m3BoardVariation, 1);
    EXPECT_TRUE(shipped.m3BoardShakingEnabled);
    EXPECT_FALSE(shipped.m3EnlargedTilesEnabled);
    // One key is given and the others keep their defaults: the retry limit is 4 here, while the
    // shipped library sets it to 2.
    const auto partial = Game::ControlLibraryClient::FromLibraryJson(R"({"client":{"seedVariations":7}})");
    EXPECT_EQ(partial.seedVariations, 7);
    EXPECT_EQ(partial.retryLevelImporterLimit, 4);
    EXPECT_EQ(partial.timeScaleM3, 1.0f);
    EXPECT_EQ(partial.m3BoardVariation, 1);
    EXPECT_TRUE(partial.m3BoardShakingEnabled);
    // The root has to be an object; an array is an error and does not quietly give the defaults.
    EXPECT_ANY_THROW(Game::ControlLibraryClient::FromLibraryJson("[1]"));
}

// The pool on the engine's sources: what a level plays reaches the audio
// backend, and a scene's sources go with its pool.
class EngineLevelSoundTest : public TestSupport::JugglerFixture {
protected:
    void SetUp() override
    {
        JugglerFixture::SetUp();
        Engine::SceneManager::Reset();
        Engine::AudioSystem::Use(std::make_unique<Engine::SilentAudioBackend>());
        Core::AudioController::ResetForTests();
        // The only clip the databases know, so every other name is a missing one.
        database = std::make_unique<Core::AudioDatabase>("SharedAudioDatabase",
            std::vector<Engine::AudioClipPtr>{Engine::AudioClip::CreateTone("gem_jump", 440.0f, 0.5f, 8000)});
        Core::AudioController::Init(&settings);
        Core::AudioController::AddDatabase(database.get());
    }
    void TearDown() override
    {
        // The controller holds pointers to the settings and the database, so it is reset while
        // both still exist.
        Core::AudioController::ResetForTests();
        Engine::SceneManager::Reset();
        Engine::AudioSystem::Close();
        JugglerFixture::TearDown();
    }
    static std::vector<Engine::AudioSource*> ContainerSources()
    {
        // Without a container the result is an empty list, the same as for a container without
        // sources.
        Engine::GameObject* container = Engine::GameObject::Find(Game::EngineLevelSoundSource::CONTAINER_NAME);
        return container ? container->GetComponents<Engine::AudioSource>() : std::vector<Engine::AudioSource*>{};
    }

    TestSupport::FakeSettings settings;
    TestSupport::LogCapture log;
    std::unique_ptr<Core::AudioDatabase> database;
};

TEST_F(EngineLevelSoundTest, ALevelsClipsPlayOnTheContainersSourcesWhichGoWithThePool)
{
    auto silent = std::make_unique<Engine::SilentAudioBackend>();
    // The audio system takes ownership of the backend; this plain pointer stays to count what is
    // playing, and is valid while that backend is in use.
    Engine::SilentAudioBackend* backend = silent.get();
    Engine::AudioSystem::Use(std::move(silent));
    {
        // The block ends the pool's life before the checks on what it leaves behind.
        Game::LevelSoundPool pool(Game::EngineLevelSoundSource::Factory());
        const std::vector<Engine::AudioSource*> sources = ContainerSources();
        ASSERT_EQ(sources.size(), static_cast<std::size_t>(Game::LevelSoundPool::AUDIO_SOURCES_COUNT));
        EXPECT_EQ(sources.front()->GetGameObject().GetScene()->Name(),
                  Engine::SceneManager::PERSISTENT_SCENE_NAME) << "kept across scene loads";

        // Six requests go beyond the limit per clip, so the backend must report the limit and not
        // six.
        for (int i = 0; i < 6; ++i)
            pool.PlayLevelClip("gem_jump", 0.8f, false, Core::AudioController::EType::Sound);
        EXPECT_EQ(backend->PlayingCount(), static_cast<std::size_t>(Game::LevelSoundPool::MAX_SOURCES_BY_OBJECT));
        const auto* first = dynamic_cast<const Game::EngineLevelSoundSource*>(pool.Sources().front().get());
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->IsPlaying());
        EXPECT_EQ(first->ClipName(), "gem_jump");
        EXPECT_FLOAT_EQ(first->Source()->Volume(), 0.8f);

        // A clip the databases lack plays nothing and leaves the source idle.
        Game::ILevelSoundSource* missing
            = pool.PlayLevelClip("no_such_clip", 1.0f, false, Core::AudioController::EType::Sound);
        // A missing clip still returns the source that was picked, so callers must look at
        // IsPlaying and not only test for null.
        ASSERT_NE(missing, nullptr);
        EXPECT_FALSE(missing->IsPlaying());
        EXPECT_EQ(missing->ClipName(), "");
        EXPECT_EQ(log.Messages, (std::vector<std::string>{"Can't find clipName=no_such_clip in audiobaseCatalog"}));
    }
    // The pool's sources are gone from the container once a frame has been stepped, even one of
    // zero length.
    Engine::App::Instance()->StepFrame(0.0f);
    EXPECT_TRUE(ContainerSources().empty());
    EXPECT_EQ(backend->PlayingCount(), 0u) << "destroying a source stops what it plays";

    Game::LevelSoundPool next(Game::EngineLevelSoundSource::Factory());
    // Exactly one pool's worth of sources: the container is used again, with nothing left over
    // from the first pool.
    EXPECT_EQ(ContainerSources().size(), static_cast<std::size_t>(Game::LevelSoundPool::AUDIO_SOURCES_COUNT))
        << "the next scene's pool shares the container";
}

} // namespace

} // namespace Match3SceneTests
