#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Match3SceneHost.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardCameraMaskController.h"

#include "App/App.h"
#include "Assets/Assets.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Storage/UniversalFile.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/M3ViewAnswers.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/AnswerProlongAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/ExitAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"
#include "Game/Scenes/Match3/IScreenBackgroundAssets.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/SilentLevelSoundSource.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/RecommendBoost/RecommendBoostView.h"
#include "Game/Scenes/Match3/Views/RecommendBoost/StandInBoostStock.h"
#include "LevelEndStandIns.h"
#include "Match3SceneStandIns.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Storage/DataPaths.h"
#include "Support/TempDir.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Match3SceneLifeCycleTests {

namespace {

using namespace Norvellan;
using TestSupport::CallLog;

// Answers at once with no sprite: the background step ends with the default one.
class ProbeBackgrounds final : public Game::IScreenBackgroundAssets {
public:
    bool CheckLocalBundleNeedUpdate(const std::string&) const override { return false; }
    void GetSpriteAsync(const std::string&, const std::string&,
                        std::function<void(std::shared_ptr<const Engine::Sprite>)>,
                        std::function<void()> onBundleError) override
    {
        // An empty std::function throws when called, so a test whose level asks for a background
        // sets the probe first.
        probe();
        onBundleError();
    }
    // Runs inside the request, before the answer, which lets a test look at the scene exactly at
    // the background step.
    std::function<void()> probe;
};

// A scene in the frame driver's loop, with recording stand-ins of the shell,
// the UI, the player, the level-end screens, cloud sync and analytics.
class Match3SceneLifeCycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These are statics shared by the whole process. They are reset before the app and the
        // juggler are made, so nothing left by an earlier test takes part in this one.
        Core::Juggler::ResetForTests();
        Engine::SceneManager::Reset();
        Game::LevelImporterFactory::ResetForTests();
        Game::LevelImporterFactory::SetBuildDataPath(std::filesystem::path(QM_SOURCE_DIR) / "content/levels");
        app = std::make_unique<Engine::App>();
        juggler = std::make_unique<Core::Juggler>(*app);
        // The references are filled in before MakeScene, which hands them to the scene's
        // constructor. A test that changes one later makes the scene again.
        references.board = Engine::GameObject::Create("Board");
        references.boardLayers.fig1 =
            &Engine::GameObject::Create("fig1", &references.board->GetTransform())->GetTransform();
        references.poolContainer = &Engine::GameObject::Create("Pools")->GetTransform();
        references.boardCamera = Engine::GameObject::Create("BoardCamera")->AddComponent<Engine::SceneCamera>();
        references.bgCamera = Engine::GameObject::Create("BgCamera")->AddComponent<Engine::SceneCamera>();
        item.id = 42;
        item.order = 3;
        item.file = "small-7x7.json";
        player.currentLevelId = 42;
        // Both pointers lead to the fixture's own item, so a test that edits item.file or
        // item.order changes the level the player has as well.
        player.playedUsualLevel = &item;
        player.usualLevel = &item;
        MakeScene();
    }
    void TearDown() override
    {
        // The reverse of the order of making: the answers were built on the scene's round, and the
        // scene runs on the juggler and the app.
        answers.reset();
        scene.reset();
        juggler.reset();
        app.reset();
        Core::Juggler::ResetForTests();
        Game::LevelImporterFactory::ResetForTests();
        Engine::SceneManager::Reset();
    }

    // A scene as the shell loads it: made, then its init process run.
    void MakeScene(Engine::Assets* art = nullptr)
    {
        // The answers were made from the old scene's round, so they go before it. The old scene is
        // then destroyed before the new one is constructed, so two never exist side by side.
        answers.reset();
        scene.reset();
        scene = std::make_unique<Game::Match3Scene>(
            control, [] { return std::make_unique<Game::SilentLevelSoundSource>(); }, references);
        // A fixed seed makes each round repeatable, and gives the tests a known value:
        // CurrentRandomSeed() is 5 while a level is set up and 0 otherwise.
        scene->SetFixedSeed(5);
        scene->SetBackgroundAssets(&backgrounds);
        scene->SetGfxAssets(art);
        // The views not built yet answer the round as the round host does.
        scene->LevelRoundViewLoaded().Add([this] {
            // Made anew each time the views load, which also happens on a debug restart, so that
            // the answers belong to the round now loaded. The log entry lets tests count such
            // loads.
            answers = std::make_unique<Match3::M3ViewAnswers>(scene->LevelRound());
            log.push_back("ViewLoaded");
        });
        scene->CreateInitProcess()->Execute();
    }
    // Prepares the level; whether the preparation reported done.
    bool Prepare(Game::LevelLibItem* level)
    {
        scene->SetLevelToPlay(level, {}, false, nullptr);
        scene->LevelRound().debugActionsAllowed = true;
        bool prepared = false;
        // The callback writes to a local by reference, so it must not run after Prepare has
        // returned. True means that the whole preparation finished inside the call. A download
        // still waiting for its answer gives false, just as a failure does.
        scene->PrepareToActivate([&] {
            prepared = true;
            log.push_back("Prepared");
        });
        return prepared;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // A frame is 0.05 s, so 20 frames make a second and the frame counts in the tests can
            // be read as times. The answer is tried before each step, so that a round waiting for
            // it can go on.
            Match3::M3ViewAnswers::TryAnswerMagicTimeContinue(scene->LevelRound());
            app->StepFrames(1, 0.05f);
        }
    }
    // Frames until the log holds the entry; false if it never comes.
    bool FramesUntil(const std::string& entry)
    {
        // The log is searched before a frame is stepped, so an entry already there returns at
        // once. Tests clear the log first where an old entry could match. The limit of 4000 frames
        // is 200 s of play.
        for (int i = 0; i < 4000; ++i) {
            if (std::find(log.begin(), log.end(), entry) != log.end())
                return true;
            Frames(1);
        }
        return false;
    }
    // The level played until the board rests, then left: the restart window is open.
    void QuitToTheRestartWindow()
    {
        // An ASSERT in a helper leaves only the helper. Callers wrap this one in
        // ASSERT_NO_FATAL_FAILURE, so that a failure here ends the test too.
        ASSERT_TRUE(Prepare(&item));
        scene->Activate();
        // Up to 20 s for the board to come to rest, because the round refuses an exit while its
        // input is locked.
        for (int i = 0; i < 400 && !scene->LevelRound().AreAllMechIsStable(); ++i)
            Frames(1);
        scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::ExitAction>());
        ASSERT_TRUE(FramesUntil("RestartWindow none"));
    }
    void Leave()
    {
        scene->PrepareToDeactivate();
        scene->Deactivate();
    }
    // What a deactivated scene holds: nothing of the level, no engine running.
    void ExpectNothingOfTheLevelLeft()
    {
        EXPECT_EQ(scene->TargetLevelLibItem(), nullptr);
        EXPECT_EQ(scene->CurrentRandomSeed(), 0);
        // The round and its view are still there to be asked, but they are empty: the scene keeps
        // the objects and drops their content.
        EXPECT_TRUE(scene->LevelRound().Mechs().empty());
        EXPECT_TRUE(scene->RoundView()->MechViews().empty());
        EXPECT_FALSE(references.board->ActiveSelf());
        EXPECT_FALSE(references.boardCamera->GetGameObject().ActiveSelf());
        EXPECT_FALSE(scene->M3RoundInteractionsAllowed());
        // Frames are stepped on purpose: an updater still registered would add their time, and
        // passedTime would no longer be 0.
        Frames(3);
        EXPECT_EQ(scene->EngineUpdater().passedTime, 0.0) << "the engine updater is still registered";
    }

    Match3::M3 engine;
    std::unique_ptr<Engine::App> app;
    std::unique_ptr<Core::Juggler> juggler;
    Game::ControlLibraryClient control;
    Game::Match3SceneReferences references;
    Game::LevelLibItem item = TestSupport::UsualLevel();
    CallLog log;
    TestSupport::RecordingShell shell{log};
    TestSupport::RecordingUi ui{log};
    TestSupport::RecordingOverlays overlays{log};
    TestSupport::RecordingWindows windows{log};
    TestSupport::RecordingSkipper skipper;
    TestSupport::RecordingSync sync{log};
    TestSupport::RecordingAnalytics analytics{log};
    TestSupport::RecordingAfterLevelPlayer player{log};
    ProbeBackgrounds backgrounds;
    std::unique_ptr<Game::Match3Scene> scene;
    std::unique_ptr<Match3::M3ViewAnswers> answers;
};

// The game pays a bonus booster the coins its library prices it at (the
// round's own prices are a tenth of the shipped ones); the shipped tuning
// keeps the round's turn prices, which decide the boosters the bonus
// spawns, so a round recorded in the game plays back the same in the host.
TEST_F(Match3SceneLifeCycleTest, TheLibrarysMagicTimePricesReachTheRound)
{
    // The content path is global, so it is changed just for loading the shipped library and put
    // back before any scene is made.
    const std::filesystem::path content = Engine::DataPaths::ContentPath();
    Engine::DataPaths::SetContentPath(std::string(QM_SOURCE_DIR) + "/content");
    const Game::ControlLibraryClient shipped = Game::ControlLibraryClient::LoadShippedWithEngineTuning();
    Engine::DataPaths::SetContentPath(content);
    using Cost = Match3::MagicTimeBoostCost;
    struct Case {
        const char* what;
        Game::ControlLibraryClient control;
        Cost turns;
        Cost coins;
    };
    // A default Cost{} stands for the round's own prices, expected wherever the library gives
    // none. In the second case the library's names differ from the engine's: its spinner price of
    // 3 arrives as colorBomb, its bomb price of 2 as bomb, and bee and rocket, both 1, as line and
    // jet. The coins stay at their default there.
    const Case cases[] = {
        {"shipped", shipped, Cost{}, Cost{.line = 10, .jet = 10, .bomb = 20, .colorBomb = 30}},
        {"turns only",
         Game::ControlLibraryClient::FromLibraryJson(
             R"({"client":{"magicTimeBoostCostTurns":{"bomb":2,"bee":1,"rocket":1,"spinner":3}}})"),
         Cost{.line = 1, .jet = 1, .bomb = 2, .colorBomb = 3}, Cost{}},
        {"none", Game::ControlLibraryClient{}, Cost{}, Cost{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The library is an argument of the scene's constructor, so it is set first and the scene
        // is made anew for each case.
        control = c.control;
        MakeScene();
        ASSERT_TRUE(Prepare(&item));
        const auto* magicTime = scene->LevelRound().FindMech<Match3::MagicTimeMech>();
        ASSERT_NE(magicTime, nullptr);
        EXPECT_EQ(magicTime->turnsCost, c.turns);
        EXPECT_EQ(magicTime->coinsCost, c.coins);
        Leave();
    }
}

TEST_F(Match3SceneLifeCycleTest, PreparationRunsItsStepsInOrderAndTheRoundAdvancesOnlyFromTheEngineStart)
{
    // SetUp has already made the scene and run its init process, so this is the state of a scene
    // that is loaded but has no level.
    EXPECT_FALSE(references.board->ActiveSelf()) << "the board waits for a level";
    EXPECT_FALSE(references.poolContainer->GetGameObject().ActiveSelf());
    const TestSupport::SceneLibrary library(R"({"bundle":[{"id":1,"title":"Backgrounds/bg_park.png"}]})");
    // The item's background 1 is the id in the library above. That gives the background step
    // something to ask for, and so the probe gets called.
    TestSupport::SetBackground(item, 1);
    backgrounds.probe = [this] {
        log.push_back("Background");
        EXPECT_EQ(scene->CurrentRandomSeed(), 0) << "the level is set up after the background";
    };
    scene->LevelRoundViewLoaded().Add([this] {
        EXPECT_EQ(scene->CurrentRandomSeed(), 5);
        EXPECT_FALSE(scene->LevelRound().Mechs().empty()) << "the round loads before the views";
        EXPECT_TRUE(references.board->ActiveSelf()) << "the scene objects are on before the views";
        // This runs inside Prepare, while the preparation is still at its view step. Stepping the
        // app here shows that frames passing at this point don't move the round.
        Frames(2);
        EXPECT_EQ(scene->LevelRound().PassedTime(), 0) << "the engine runs only from the step after the views";
    });
    ASSERT_TRUE(Prepare(&item));
    // The log is compared as a whole, so a step that is added, lost or moved fails the test.
    // "Prepared" has to be last.
    EXPECT_EQ(log, (CallLog{"Background", "StartLevelData", "ViewLoaded", "Sync.Dispose", "SetTimeScale 1.0 m3",
                            "UICamera level", "Prepared"}));
    // After the engine start the round runs even though the scene isn't active yet. Interactions
    // are closed all the while.
    Frames(4);
    EXPECT_GT(scene->LevelRound().PassedTime(), 0) << "the round advances before activation";
    EXPECT_FALSE(scene->M3RoundInteractionsAllowed());
    EXPECT_FALSE(scene->IsActive());

    log.clear();
    scene->Activate();
    EXPECT_TRUE(scene->IsActive());
    EXPECT_EQ(log, CallLog{"SwitchToLevel"});
    // The opening's second holds the board.
    EXPECT_FALSE(scene->M3RoundInteractionsAllowed());
    // 20 frames of 0.05 s are the one second that the opening keeps the board locked.
    Frames(20);
    EXPECT_TRUE(scene->M3RoundInteractionsAllowed());
}

TEST_F(Match3SceneLifeCycleTest, AWinEndsInteractionsRecordsTheWinBeforeTheOverlayAndLeavesTheLevel)
{
    ASSERT_TRUE(Prepare(&item));
    scene->Activate();
    scene->AddTryWinLevelForDebugSkipHandler();
    ASSERT_EQ(skipper.handlers.size(), 1u);
    log.clear();
    // Calling the one registered handler wins the round, so the test needs no real moves.
    skipper.handlers.begin()->second();
    EXPECT_TRUE(skipper.handlers.empty()) << "the skip handler unregisters itself";
    ASSERT_TRUE(FramesUntil("ScreenDone"));
    EXPECT_FALSE(scene->M3RoundInteractionsAllowed()) << "no lock is open, but the round is over";
    // The level's music starts 2 s in, on the application's source, while the round still plays.
    EXPECT_EQ(log, (CallLog{"PlayAppClip level_background 0.7 loop music", "CloseLevelQuitWindow",
                            "RoundFinishReason victory", "UnreserveLife win", "SetStartLevelBoost 0", "FinishLevel win",
                            "PayLevelWin", "LevelWinOverlay", "ScreenDone"}));

    log.clear();
    Leave();
    // Leaving undoes what the preparation did: the UI camera is restored, and Sync.Activate
    // answers the earlier Sync.Dispose, as the last step. The map's music replaces the level's.
    EXPECT_EQ(log, (CallLog{"UICamera restored", "SwitchToEmpty", "CloseAllWindows", "PlayAppClip map_background 0.7 loop music",
                            "Sync.Activate"}));
    ExpectNothingOfTheLevelLeft();
}

TEST_F(Match3SceneLifeCycleTest, AQuitWithLivesOffersTheRestartWindowAndTheSameSceneReplaysTheLevel)
{
    ASSERT_TRUE(Prepare(&item));
    scene->Activate();
    // The exit is triggered on a rested board, where no input lock stands in its way.
    for (int i = 0; i < 400 && !scene->LevelRound().AreAllMechIsStable(); ++i)
        Frames(1);
    log.clear();
    scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::ExitAction>());
    ASSERT_TRUE(FramesUntil("RestartWindow none"));
    EXPECT_EQ(log, (CallLog{"CloseLevelQuitWindow", "RoundFinishReason manual", "AbortLevel", "RestartWindow none"}));
    EXPECT_FALSE(scene->M3RoundInteractionsAllowed());

    // The library's own item, tuning and all, reaches the shell.
    Game::BoostLibItem chosen = TestSupport::LevelEndBoostItem(2);
    // A mark to follow the item by. The shell must later report GetTurns() as 3, which shows that
    // the item came through with its properties and not just with its id of 2.
    chosen.properties.push_back({3, "turns"});
    // The recorder kept the window's callback. Calling it is the player's answer: true for a
    // restart, with the boosts chosen.
    windows.restartClosed(true, {Game::StartLevelBoostInfo(chosen, true)});
    EXPECT_EQ(shell.startedLevel, &item);
    ASSERT_EQ(shell.startBoosts.size(), 1u);
    EXPECT_EQ(shell.startBoosts[0].Id(), 2);
    EXPECT_EQ(shell.startBoosts[0].Item.GetTurns(), 3);
    // The shell's transition: the scene leaves and plays the level again.
    Leave();
    // The scene isn't made again here: the same object takes the level and the boosts that the
    // shell was given. The Prepare helper isn't used because it passes no boosts.
    scene->SetLevelToPlay(shell.startedLevel, shell.startBoosts, false, nullptr);
    bool prepared = false;
    scene->PrepareToActivate([&] { prepared = true; });
    ASSERT_TRUE(prepared) << shell.failure;
    scene->Activate();
    // 21 frames are 1.05 s, just past the opening's second.
    Frames(21);
    EXPECT_TRUE(scene->M3RoundInteractionsAllowed());
    EXPECT_EQ(scene->CurrentRandomSeed(), 5);
}

TEST_F(Match3SceneLifeCycleTest, ARestartDeclinedLeavesTheLevel)
{
    ASSERT_NO_FATAL_FAILURE(QuitToTheRestartWindow());
    log.clear();
    windows.restartClosed(false, {});
    // Declining gives the shell a single call, to leave, and no level to start.
    EXPECT_EQ(log, CallLog{"ScreenDone"});
    EXPECT_EQ(shell.startedLevel, nullptr);
}

// The game reloads while the restart window is open: an answer the window
// gives afterwards neither leaves nor starts a level for the scene that has gone.
TEST_F(Match3SceneLifeCycleTest, ARestartWindowAnsweringAfterTheSceneHasGoneTellsTheShellNothing)
{
    for (const bool restart : {true, false}) {
        SCOPED_TRACE(restart ? "restart" : "leave");
        MakeScene();
        ASSERT_NO_FATAL_FAILURE(QuitToTheRestartWindow());
        // The scene goes while the window recorder still has the callback it was given, so the
        // call below reaches code made by a scene that no longer exists.
        answers.reset();
        scene.reset();
        log.clear();
        shell.startedLevel = nullptr;
        windows.restartClosed(restart, {});
        EXPECT_EQ(log, CallLog{});
        EXPECT_EQ(shell.startedLevel, nullptr);
    }
}

TEST_F(Match3SceneLifeCycleTest, APreparationThatFailsIsUndoneAndReportedInsteadOfNeverEnding)
{
    // Each case breaks the preparation at a different point. The message is a part of the expected
    // failure text. An empty one matches any text, which is why the test also checks that the
    // failure isn't empty.
    struct Case {
        const char* name;
        std::string file;
        std::filesystem::path folder;
        int seedVariations;
        // False leaves the scene without a fixed seed, so that it has to draw one from
        // seedVariations. That is where the range of -1 is refused.
        bool fixedSeed;
        bool withoutArt;
        std::string message;
    };
    // The fixtures folder has the levels that can't be played, and the content folder has the good
    // one used to try the scene again.
    const std::filesystem::path levels = std::filesystem::path(QM_SOURCE_DIR) / "content/levels";
    const std::filesystem::path fixtures = std::filesystem::path(QM_FIXTURES_DIR) / "levels";
    const std::vector<Case> cases = {
        {"missing file", "missing.json", fixtures, 0, true, false,
         "failed to import from file: missing.json, errorMsg: "},
        {"round load code", "no-colours-7x7.json", fixtures, 0, true, false,
         "level round (id=42) loading error: COLORS_NOT_DEFINED"},
        // The engine faults part way through the round's start.
        {"round start fault", "portal-into-own-cell-4x4.json", fixtures, 0, true, false, "Infinite route recursion!"},
        {"seed range", "small-7x7.json", levels, -1, false, false, "invalid maxSeed!"},
        {"graphics without art", "small-7x7.json", levels, 0, true, true, ""},
    };
    // An Assets with no package mounted: graphics are asked for, but there is nothing to find.
    Engine::Assets noArt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control.seedVariations = c.seedVariations;
        MakeScene(c.withoutArt ? &noArt : nullptr);
        // MakeScene has already fixed the seed at 5, so it is taken away again for the case that
        // must draw one.
        scene->SetFixedSeed(c.fixedSeed ? std::optional<int>(5) : std::nullopt);
        Game::LevelImporterFactory::SetBuildDataPath(c.folder);
        item.file = c.file;
        log.clear();
        shell.failure.clear();
        EXPECT_FALSE(Prepare(&item));
        EXPECT_NE(shell.failure.find(c.message), std::string::npos) << shell.failure;
        EXPECT_FALSE(shell.failure.empty());
        ASSERT_FALSE(log.empty());
        // The failure is the last thing reported and "Prepared" never appears, so the shell gets
        // exactly one of the two outcomes.
        EXPECT_EQ(log.back(), "PreparationFailed");
        EXPECT_EQ(std::count(log.begin(), log.end(), "Prepared"), 0);
        // Leave isn't called before this check: the failed preparation has to clean up after
        // itself.
        ExpectNothingOfTheLevelLeft();

        // The scene is as good as new for the next level.
        Game::LevelImporterFactory::SetBuildDataPath(levels);
        item.file = "small-7x7.json";
        // With the seed fixed again, the range of -1 still in the library no longer stops the
        // level.
        scene->SetFixedSeed(5);
        // The art was handed over while the scene was being made, so this case needs a new scene.
        // The others go on with the one that failed.
        if (c.withoutArt)
            MakeScene();
        EXPECT_TRUE(Prepare(&item));
        Frames(2);
        EXPECT_GT(scene->LevelRound().PassedTime(), 0);
        Leave();
    }
}

// The level file is downloaded, and the scene goes (the game restarts) before
// the answer: whether it brings the file or not, it touches nothing of the scene.
TEST_F(Match3SceneLifeCycleTest, ALevelDownloadAnsweringAfterTheSceneHasGoneTouchesNothing)
{
    const std::filesystem::path persistentBefore = Engine::DataPaths::PersistentDataPath();
    // A fresh folder has no earlier download of the level, so the file has to be asked of the
    // server.
    TestSupport::TempDir persistent;
    Engine::DataPaths::SetPersistentDataPath(persistent.Path());
    TestSupport::FakeOnline online;
    TestSupport::FakeRequestController server;
    // Requests wait until Flush, which leaves room to destroy the scene between the question and
    // its answer.
    server.deferred = true;
    const std::string text
        = Core::UniversalFile::LoadText(std::filesystem::path(QM_SOURCE_DIR) / "content/levels/small-7x7.json");
    // Unserved, and no shipped level of its order to fall back on: a failure.
    struct Case {
        const char* file;
        bool served;
        int order;
    };
    for (const Case c : {Case{"served-7x7.json", true, 3}, Case{"unserved-7x7.json", false, 9999}}) {
        SCOPED_TRACE(c.file);
        MakeScene();
        if (c.served)
            server.files["https://static.test/" + std::string(c.file)] = text;
        item.file = c.file;
        item.order = c.order;
        log.clear();
        shell.failure.clear();
        server.requests.clear();
        // False here means that the preparation is still waiting, not that it failed. The single
        // request below shows that it got as far as the download.
        EXPECT_FALSE(Prepare(&item));
        ASSERT_EQ(server.requests.size(), 1u);
        // The answers need no reset first: the views were never loaded in this case, so none were
        // made.
        scene.reset();
        server.Flush();
        // Neither outcome may be reported, whether the server delivers the file or not.
        EXPECT_EQ(std::count(log.begin(), log.end(), "Prepared"), 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "PreparationFailed"), 0);
        EXPECT_TRUE(shell.failure.empty()) << shell.failure;
    }
    Engine::DataPaths::SetPersistentDataPath(persistentBefore);
}

TEST_F(Match3SceneLifeCycleTest, TheSceneTakesTheMainViewportAndTellsTheFaultReporterTheLevelItPlays)
{
    auto* mainCamera = Engine::GameObject::Create("MainCamera")->AddComponent<Engine::SceneCamera>();
    // The rectangle leaves out a tenth of the height at each end, so a camera that took it over
    // can be told from one showing the full screen.
    mainCamera->SetViewportRect({0.0f, 0.1f, 1.0f, 0.8f});
    references.mainCamera = mainCamera;
    // SetUp's scene was made without a main camera, so it is made again with the new reference.
    MakeScene();
    EXPECT_EQ(references.boardCamera->ViewportRect(), mainCamera->ViewportRect());
    EXPECT_EQ(references.bgCamera->ViewportRect(), mainCamera->ViewportRect());
    EXPECT_TRUE(scene->FaultReporter().HasCurrentLevelRound());
    EXPECT_EQ(scene->FaultReporter().CurrentLevelInfo(), "");

    ASSERT_TRUE(Prepare(&item));
    // The text is made from the item's id, 42 in this fixture. It is empty before a level is
    // prepared and again after the scene is left.
    EXPECT_EQ(scene->FaultReporter().CurrentLevelInfo(), "id42");
    scene->Activate();
    Frames(4);
    Leave();
    EXPECT_EQ(scene->FaultReporter().CurrentLevelInfo(), "") << "no level is played any more";
    EXPECT_TRUE(scene->FaultReporter().HasCurrentLevelRound()) << "the round object stays for the next level";
}

TEST_F(Match3SceneLifeCycleTest, TheMaskCameraDrawsIntoTheArtPackagesMaskTexture)
{
    // A plain mask camera: with no controller on it, the scene sets the texture on the camera
    // itself.
    auto* mask = Engine::GameObject::Create("MaskCamera");
    mask->AddComponent<Engine::SceneCamera>();
    references.maskCamera = mask;
    // A second mask camera with its controller: the scene hands the texture to the controller.
    auto* controlled = Engine::GameObject::Create("ControlledMaskCamera");
    controlled->AddComponent<Engine::SceneCamera>();
    auto* controller = controlled->AddComponent<Game::BoardCameraMaskController>();
    // The kit's art needs the board's layers.
    Engine::Transform* board = &references.board->GetTransform();
    // The fixture creates only the fig1 layer, so the remaining four are added under the board
    // here.
    for (Engine::Transform** layer : {&references.boardLayers.back, &references.boardLayers.fig2,
                                      &references.boardLayers.highFig, &references.boardLayers.front})
        *layer = &Engine::GameObject::Create("layer", board)->GetTransform();
    Engine::Assets art;
    ASSERT_TRUE(art.Mount(std::filesystem::path(QM_CONTENT_PACKAGES_DIR) / "m3"));
    MakeScene(&art);
    ASSERT_TRUE(Prepare(&item));
    EXPECT_EQ(mask->GetComponent<Engine::SceneCamera>()->TargetTexture(), Game::Match3Scene::MASK_TEXTURE);
    // The controlled camera isn't referenced yet, so its controller must still be without a
    // texture.
    EXPECT_EQ(controller->MaskTexture(), "");
    Leave();
    // Now the reference names the camera with the controller. The scene is made again so that it
    // takes up the change.
    references.maskCamera = controlled;
    MakeScene(&art);
    ASSERT_TRUE(Prepare(&item));
    EXPECT_EQ(controller->MaskTexture(), Game::Match3Scene::MASK_TEXTURE);
    Leave();
}

TEST_F(Match3SceneLifeCycleTest, AHammerIsRecommendedOnceTheBoardHasRestedWhenOneBlowWinsTheLevel)
{
    Game::LevelImporterFactory::SetBuildDataPath(std::filesystem::path(QM_FIXTURES_DIR) / "levels");
    item.file = "one-box-7x7.json";
    TestSupport::CountingHammerPanel panel;
    // The recorder outlives this local panel, so the pointer is cleared at the end of the test.
    ui.panel = &panel;
    Game::StandInBoostStock boosts;
    TestSupport::FakePlayer gamePlayer;
    gamePlayer.boosts = &boosts;
    // The player and its stock of boosts are in place before the scene is made, because the
    // recommendation is created along with the scene.
    MakeScene();
    ASSERT_NE(scene->RecommendBoost(), nullptr) << "made with the scene";

    // Without a hammer nothing is recommended, however long the board rests.
    ASSERT_TRUE(Prepare(&item));
    scene->Activate();
    // 120 frames are 6 s, well over the 4 s after which a recommendation could come, so the empty
    // stock is the reason that none does.
    Frames(120);
    EXPECT_FALSE(scene->RecommendBoost()->RecommendIsActive());
    EXPECT_EQ(panel.shows, 0);
    Leave();

    // The stock is changed between two plays of the same scene, so the hammer is the only
    // difference from the play above.
    boosts.counts[Game::IBoostStock::ID_HAMMER] = 1;
    ASSERT_TRUE(Prepare(&item));
    scene->Activate();
    // 2 s after loading, then 2 s of rest: never before 4 s (80 frames).
    int frames = 0;
    // Counts the frames until the prompt appears, so that the check below can tell an early prompt
    // from one that waited. The limit is 20 s.
    for (; frames < 400 && !scene->RecommendBoost()->RecommendIsActive(); ++frames)
        Frames(1);
    EXPECT_TRUE(scene->RecommendBoost()->RecommendIsActive());
    EXPECT_GE(frames, 80);
    EXPECT_EQ(panel.shows, 1);
    Frames(20);
    EXPECT_EQ(panel.shows, 1) << "shown once while the board rests";

    // The board moves: the prompt goes.
    scene->RoundView()->OnMechDestabilised();
    EXPECT_FALSE(scene->RecommendBoost()->RecommendIsActive());
    EXPECT_EQ(panel.hides, 1);
    Leave();
    ui.panel = nullptr;
}

TEST_F(Match3SceneLifeCycleTest, ADebugRestartReloadsTheRoundWithTheNewSeedKeepingTheLevel)
{
    ASSERT_TRUE(Prepare(&item));
    scene->Activate();
    // The round has to have run for a while, or the zero times checked after the restart would
    // prove nothing.
    Frames(10);
    log.clear();
    scene->RestartLevelForDebug(9);
    EXPECT_EQ(scene->CurrentRandomSeed(), 9);
    EXPECT_EQ(scene->LevelRound().PassedTime(), 0);
    EXPECT_EQ(scene->EngineUpdater().passedTime, 0.0);
    EXPECT_FALSE(scene->RoundView()->MechViews().empty());
    // Just the round's views and the condition panel are loaded anew. The background, the shell's
    // switch and "Prepared" don't appear, so a debug restart is not a second preparation.
    EXPECT_EQ(log, (CallLog{"ViewLoaded", "ReloadLevelConditionPanel"}));
    EXPECT_EQ(scene->TargetLevelLibItem(), &item);
    Frames(2);
    EXPECT_GT(scene->LevelRound().PassedTime(), 0);
}

// The player confirms quitting while the belts move after a move: the round
// refuses the exit under its input lock, so the quit waits for the belts to
// stop. After the last turn the round's own end comes first: the quit is
// dropped, and a continuation bought for the round plays on. A quit kept
// when the player leaves the level goes with it.
TEST_F(Match3SceneLifeCycleTest, AQuitUnderTheBeltsLockEndsTheRoundOnceTheyStopUnlessTheTurnsRanOutOrTheLevelWasLeft)
{
    item.file = "keys-portals-9x9.json";
    // Looked up at each call rather than kept: leaving a level empties the round's mechs, so a
    // reference from one case would be invalid in the next.
    const auto board = [this]() -> Match3::InputMech& { return *scene->LevelRound().FindMech<Match3::InputMech>(); };
    // Swaps across the board until one sets the belts moving: true once the
    // board holds the input lock.
    const auto moveUntilTheBeltsLock = [&] {
        // Trying the right and the lower neighbour of each cell covers every pair of adjacent
        // cells once.
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col)
                for (const Match3Core::GridCell to :
                     {Match3Core::GridCell(row, col + 1), Match3Core::GridCell(row + 1, col)}) {
                    // A refused swap starts nothing, so the next pair is tried without spending a
                    // frame.
                    if (!board().TryTriggerNearbyPosAction({row, col}, to))
                        continue;
                    // An accepted swap gets up to 200 frames (10 s) to lock the input. If the
                    // board comes to rest first, this move didn't start the belts and the search
                    // goes on with the next pair.
                    for (int i = 0; i < 200; ++i) {
                        Frames(1);
                        if (!board().IsInputEnabled())
                            return true;
                        if (scene->LevelRound().AreAllMechIsStable())
                            break;
                    }
                }
        return false;
    };
    // Counts the exits in the round's own action log. This shows whether a quit really entered the
    // round, which the shared call log alone couldn't tell.
    const auto exits = [&] {
        const auto& logged = board().GetActionLogItems();
        return std::count_if(logged.begin(), logged.end(),
                             [](const auto& entry) { return entry.action->id == Match3::InputActionId::EXIT; });
    };
    enum class Then { TurnsLeft, LastTurn, LevelLeft };
    for (const Then then : {Then::TurnsLeft, Then::LastTurn, Then::LevelLeft}) {
        const bool lastTurn = then == Then::LastTurn;
        SCOPED_TRACE(lastTurn ? "the last turn" : then == Then::TurnsLeft ? "turns left" : "the level left");
        ASSERT_TRUE(Prepare(&item));
        scene->Activate();
        for (int i = 0; i < 400 && !scene->LevelRound().AreAllMechIsStable(); ++i)
            Frames(1);
        if (lastTurn) {
            auto& turns = *scene->LevelRound().FindMech<Match3::TurnMech>();
            // Adding 1 - left leaves exactly one turn. With 20 turns and none used, left is 20, so
            // -19 are added and 1 remains. The swap that sets off the belts then spends it.
            const int left = turns.TurnsCountBalance.TotalCount - turns.TurnsCountBalance.CurrentCount;
            turns.AddExtraAvailableTurns(1 - left);
        }
        ASSERT_TRUE(moveUntilTheBeltsLock());
        log.clear();
        scene->QuitRound();
        // The log was cleared just before the quit, so an empty one means that the quit has only
        // been kept, not carried out.
        EXPECT_TRUE(log.empty()) << "the round ended under its lock";
        if (then == Then::TurnsLeft) {
            // The frames let the belts stop, and the kept quit then ends the round. It must enter
            // the round once, not again on later frames.
            EXPECT_TRUE(FramesUntil("RoundFinishReason manual"));
            EXPECT_EQ(exits(), 1);
        } else if (then == Then::LevelLeft) {
            // A quit kept for a round the player has left is not the next round's.
            Leave();
            // A second preparation inside the case. The Leave at the end of the loop belongs to
            // this one.
            ASSERT_TRUE(Prepare(&item));
            scene->Activate();
            // 20 s of the next round, long enough for a quit wrongly carried over to find the
            // board unlocked and end it.
            Frames(400);
            EXPECT_TRUE(scene->M3RoundPlayingInProgress()) << "the next round was quit";
            EXPECT_EQ(exits(), 0);
        } else {
            const auto& prolong = *scene->LevelRound().FindMech<Match3::FailProlongMech>();
            // With the last turn spent, the round comes to its offer of more turns. The test waits
            // for that request before answering it.
            for (int i = 0; i < 400 && !prolong.HasPendingRequest(); ++i)
                Frames(1);
            ASSERT_TRUE(prolong.HasPendingRequest()) << "no offer of more turns";
            // Accepts the offer with the Moves boost, so the round goes on and a quit kept from
            // before would have a round to end.
            ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::AnswerProlongAction>(
                true, std::vector<Match3::StartAndFailBoostsType>{Match3::StartAndFailBoostsType::Moves})));
            // 5 s of further play. Input has to be open by then, which is the state in which a
            // kept quit would have gone through.
            Frames(100);
            EXPECT_TRUE(board().IsInputEnabled());
            EXPECT_TRUE(scene->M3RoundPlayingInProgress()) << "the bought turns were not played";
            EXPECT_EQ(exits(), 0);
        }
        Leave();
    }
}

// R between a round's end and the end's last step (the win's overlay, the
// quit's restart window): the end goes on for the round that ended, rather
// than over a restarted one.
TEST_F(Match3SceneLifeCycleTest, ADebugRestartIsRefusedOnceTheRoundHasEnded)
{
    // For each way of ending: how the end starts, the log entry at which it stops to wait, and the
    // answer that lets it finish.
    const struct {
        const char* name;
        std::function<void()> end;
        const char* pending;
        std::function<void()> answer;
    } cases[] = {
        {"a win", [this] { skipper.handlers.begin()->second(); }, "LevelWinOverlay",
         [this] { ASSERT_TRUE(overlays.Finish()); }},
        {"a quit", [this] { scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::ExitAction>()); },
         "RestartWindow none", [this] { windows.restartClosed(false, {}); }},
    };
    // Holds the win's overlay open until Finish is called, as the restart window stays open until
    // it is answered. That is the time in which the restart is tried.
    overlays.deferred = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Prepare(&item));
        scene->Activate();
        scene->AddTryWinLevelForDebugSkipHandler();
        for (int i = 0; i < 400 && !scene->LevelRound().AreAllMechIsStable(); ++i)
            Frames(1);
        log.clear();
        c.end();
        ASSERT_TRUE(FramesUntil(c.pending));
        // The restart asks for seed 9. A seed of 5 afterwards, with no "ViewLoaded" in the log,
        // shows that it was refused.
        scene->RestartLevelForDebug(9);
        Frames(2);
        EXPECT_EQ(scene->CurrentRandomSeed(), 5);
        EXPECT_EQ(std::find(log.begin(), log.end(), "ViewLoaded"), log.end()) << "a new round was loaded";
        EXPECT_EQ(std::find(log.begin(), log.end(), "ScreenDone"), log.end());
        // The refused restart must not have broken the end in progress: once answered, it still
        // reaches "ScreenDone".
        c.answer();
        EXPECT_EQ(log.back(), "ScreenDone");
        Leave();
    }
}

// A window resized or made full screen mid-level: the host fits the scene to
// the canvas's new shape, and the board is framed as a level started on that
// shape frames it.
TEST_F(Match3SceneLifeCycleTest, TheHostFramesTheBoardAgainWhenTheCanvasChangesShapeMidLevel)
{
    struct Framing {
        float size = 0.0f;
        Engine::Vector3 position;
    };
    const auto framing = [this] {
        return Framing{references.boardCamera->OrthographicSize(), references.boardCamera->GetTransform().Position()};
    };
    const auto expectFraming = [](const Framing& actual, const Framing& expected, const char* shape) {
        EXPECT_NEAR(actual.size, expected.size, 1e-4f) << shape;
        EXPECT_NEAR(actual.position.x, expected.position.x, 1e-4f) << shape;
        EXPECT_NEAR(actual.position.y, expected.position.y, 1e-4f) << shape;
        EXPECT_FLOAT_EQ(actual.position.z, expected.position.z) << shape;
    };
    // Plays a level laid out for the given size from the start, without a host, and returns the
    // framing. The results are the reference for the resized canvas below.
    const auto startedOn = [&](int width, int height) {
        Game::Match3SceneHost::LayOut(*scene, width, height, nullptr);
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(Prepare(&item));
        scene->Activate();
        Frames(2);
        const Framing framed = framing();
        Leave();
        return framed;
    };
    const Framing wide = startedOn(1280, 720);
    const Framing fourThree = startedOn(1280, 960);
    // If both shapes gave the same framing, the comparisons below would pass even if the host did
    // nothing.
    ASSERT_GT(std::abs(wide.size - fourThree.size), 0.1f) << "the two shapes must frame the board differently";

    Engine::GameObject* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("UICanvas");
    auto& canvas = dynamic_cast<Engine::RectTransform&>(canvasObject->GetTransform());
    canvas.SetSizeDelta({1280.0f, 720.0f});
    // The second reference run left the scene laid out for 4:3, so it is put back to 16:9 to match
    // the canvas.
    Game::Match3SceneHost::LayOut(*scene, 1280, 720, nullptr);
    ASSERT_TRUE(Prepare(&item));
    // From here on the test changes only the canvas and never calls LayOut itself, so any new
    // framing comes from the host. As a local, the host goes before TearDown destroys the scene it
    // was given.
    Game::Match3SceneHost host(*scene, nullptr, nullptr, &canvas);
    scene->Activate();
    Frames(2);
    expectFraming(framing(), wide, "16:9 from the start");
    canvas.SetSizeDelta({1280.0f, 960.0f});
    // One frame has to be enough for the new shape to be noticed and the board framed again.
    Frames(1);
    expectFraming(framing(), fourThree, "resized to 4:3");
    // Going back has to give the first framing again, so a change of shape must not build on the
    // one before it.
    canvas.SetSizeDelta({1280.0f, 720.0f});
    Frames(1);
    expectFraming(framing(), wide, "back to 16:9");
    Leave();
}

} // namespace

} // namespace Match3SceneLifeCycleTests
