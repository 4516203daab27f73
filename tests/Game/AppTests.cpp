#include "App/App.h"
#include "Assets/AssetBundleCache.h"
#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/App.h"
#include "Game/AppScenePrefab.h"
#include "Game/Assets/AssetsManager.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Debugging/SkipperWidget.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Catalogues/QuestChapterLibrary.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Library/Items/TutorialLibItem.h"
#include "Game/Notifications/NotificationCenter.h"
#include "Game/Notifications/NotificationService.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/Location/LocationSceneStateMachine.h"
#include "Game/Scenes/Location/LocationSceneStorage.h"
#include "Game/Scenes/Location/QuillmereScene.h"
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Server/GameRequestController.h"
#include "Game/States/AppStateFactory.h"
#include "Game/States/AppStateMachine.h"
#include "Game/States/LocationSceneTransitionAppState.h"
#include "Game/States/StartingAppState.h"
#include "Game/Storages/StorageKeyFile.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Input/Input.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Storage/DataPaths.h"
#include "Support/GameSessionWorld.h"
#include "Support/LogCapture.h"
#include "Support/PlayerWorld.h"
#include "Support/ShippedPackages.h"
#include "Support/TempDir.h"
#include "Support/TestApp.h"
#include "Tween/TweenDriver.h"
#include "Ui/Canvas.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace AppTests {

namespace {

using namespace Norvellan::Game;

// A starting state that only records how it was entered.
class QuietStartingState final : public StartingAppState {
public:
    using StartingAppState::StartingAppState;
    void RestartStartingScreen() override {}
    void PerformEnter() override { ++enters; }
    void PerformExit() override {}
    int enters = 0;
};

class QuietFactory final : public AppStateFactory {
public:
    using AppStateFactory::AppStateFactory;
    QuietStartingState* starting = nullptr;

protected:
    std::unique_ptr<StartingAppState> CreateStartingState(App::InternalData* data) override
    {
        auto state = std::make_unique<QuietStartingState>(data);
        starting = state.get();
        return state;
    }
};

class AppWorld : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Start();
        factory = std::make_unique<QuietFactory>(nullptr);
        shell = std::make_unique<TestSupport::TestApp>(factory.get());
    }
    void TearDown() override
    {
        shell.reset();
        factory.reset();
        PlayerWorld::TearDown();
    }
    static ControlClient& Control() { return ControlLibrary::Instance()->Data()->client; }
    void PauseFor(int seconds)
    {
        shell->OnApplicationPause(true);
        clock.nowMs += static_cast<std::int64_t>(seconds) * 1000;
        shell->OnApplicationPause(false);
    }
    std::string StateType() { return shell->StateMachine().CurrentState()->Type; }

    std::unique_ptr<QuietFactory> factory;
    std::unique_ptr<TestSupport::TestApp> shell;
};

TEST_F(AppWorld, ANewSessionStartsOnlyFromThePauseLimitOn)
{
    Control().pauseLimit = 300;
    struct Case {
        int pauseSeconds;
        int newSessions;
    };
    for (const Case c : {Case{299, 0}, Case{300, 1}, Case{1000, 1}}) {
        const int before = player->GetData()->sessionId;
        int returns = 0;
        auto counting = shell->OnSessionReturn().Subscribe([&returns] { ++returns; });
        PauseFor(c.pauseSeconds);
        EXPECT_EQ(player->GetData()->sessionId, before + c.newSessions) << c.pauseSeconds << " s";
        EXPECT_EQ(returns, c.newSessions) << c.pauseSeconds << " s";
    }
    // A damaged count at the limit stays there.
    player->GetData()->sessionId = std::numeric_limits<std::int32_t>::max();
    PauseFor(1000);
    EXPECT_EQ(player->GetData()->sessionId, std::numeric_limits<std::int32_t>::max());
}

TEST_F(AppWorld, AResumeWithNoPauseBeforeItAppliesNoSessionRuleAndNoReloadButCancelsTheNotifications)
{
    Control().pauseLimit = 300;
    Control().forceReloadLimit = 1;
    shell->InitNotificationService();
    ASSERT_NE(shell->NotificationService(), nullptr);
    const auto& center = static_cast<const StubNotificationCenter&>(shell->NotificationService()->Center());
    const int cancelled = center.CancelDisplayedCount();
    shell->StateMachine().SwitchToScenePlayingState(nullptr);
    clock.nowMs += 10'000'000;
    const int before = player->GetData()->sessionId;
    shell->OnApplicationPause(false);
    EXPECT_EQ(player->GetData()->sessionId, before);
    EXPECT_EQ(StateType(), "scenePlaying");
    EXPECT_EQ(center.CancelDisplayedCount(), cancelled + 1);
}

TEST_F(AppWorld, ALongPauseRestartsOnlyWithALimitAndFromPlayingOrStarting)
{
    struct Case {
        int limit;
        bool inTransition;
        bool restarts;
    };
    for (const Case c : {Case{0, false, false}, Case{100, false, true}, Case{100, true, false}}) {
        Control().forceReloadLimit = c.limit;
        shell->StateMachine().SwitchToScenePlayingState(nullptr);
        if (c.inTransition)
            shell->StateMachine().SwitchToMatch3SceneTransitionState(nullptr, {}, false, nullptr);
        PauseFor(101);
        EXPECT_EQ(StateType() == StartingAppState::TYPE, c.restarts) << c.limit << " " << c.inTransition;
        if (c.restarts) {
            EXPECT_EQ(StartingAppState::CurrentMode(), StartingAppState::Mode::Restart);
            EXPECT_TRUE(StartingAppState::ReloadLibraryOnRestart());
            EXPECT_TRUE(shell->ReloadQuillmere());
        }
    }
}

TEST_F(AppWorld, TheTimeScaleOfAShellWithoutServerClientStaysAndAZeroScaleIsOne)
{
    app->SetTimeScale(0.5f);
    shell->SetTimeScaleValues(2.0f, 0.0f);
    shell->SetTimeScale(1.0f, true);
    EXPECT_FLOAT_EQ(app->TimeScale(), 0.5f) << "no game request controller yet";
    Server::GameRequestController requests(player->PlayerId(), "en", "127.0.0.1:9", {});
    shell->SetTimeScale(1.0f, true);
    EXPECT_FLOAT_EQ(app->TimeScale(), 1.0f);
    shell->SetTimeScale(1.0f, false);
    EXPECT_FLOAT_EQ(app->TimeScale(), 2.0f);
}

// A negative scale in the library is no scale the engine can run at: read as
// an absent one, so the start ends and the scenes run at the usual speed.
TEST_F(AppWorld, ANegativeTimeScaleFromTheLibraryReadsAsNone)
{
    Control().timeScale = -1.0f;
    Control().timeScaleM3 = -2.0f;
    ASSERT_NO_THROW(shell->OnStartingDone(nullptr));
    EXPECT_FLOAT_EQ(shell->TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(shell->TimeScaleM3(), 0.0f);
    Server::GameRequestController requests(player->PlayerId(), "en", "127.0.0.1:9", {});
    for (const bool isMatch3 : {false, true}) {
        ASSERT_NO_THROW(shell->SetTimeScale(1.0f, isMatch3)) << isMatch3;
        EXPECT_FLOAT_EQ(app->TimeScale(), 1.0f) << isMatch3;
    }
}

// The testers' skip button takes handlers for as long as the root lives.
TEST_F(AppWorld, TheRootHoldsTheSkipButtonsHandlersForTheRun)
{
    ISkipperWidget* skipper = ISkipperWidget::Instance();
    ASSERT_NE(skipper, nullptr);
    int skips = 0;
    skipper->AddSkipHandler(this, [&skips] { ++skips; });
    static_cast<SkipperWidget*>(skipper)->OnSkipClick();
    skipper->RemoveSkipHandler(this);
    EXPECT_EQ(skips, 1);
    shell.reset();
    EXPECT_EQ(ISkipperWidget::Instance(), nullptr);
}

TEST_F(AppWorld, TwoDiskFullSignalsShowOneNativeMessage)
{
    std::vector<std::string> titles;
    shell->SetNativeAlert([&titles](const std::string& title, const std::string&, const std::string& button,
                                    std::function<void()>) { titles.push_back(title + "/" + button); });
    shell->OnDiskFull();
    shell->OnDiskFull();
    EXPECT_EQ(titles, (std::vector<std::string>{"Not enough space/Try again"}));
    EXPECT_TRUE(shell->DiskFullErrorExists());
}

TEST_F(AppWorld, TheOnlineStatusIsKeptAsTrueOrFalse)
{
    shell->OnChanged_OnlineStatus(true);
    ASSERT_NE(App::CrashMetadata("isInternetAvailable"), nullptr);
    EXPECT_EQ(*App::CrashMetadata("isInternetAvailable"), "True");
    shell->OnChanged_OnlineStatus(false);
    EXPECT_EQ(*App::CrashMetadata("isInternetAvailable"), "False");
}

TEST_F(AppWorld, LeavingALevelOfAnUnknownSceneGoesToLocationOne)
{
    TestSupport::LogCapture log;
    shell->StateMachine().SwitchToScenePlayingState(nullptr);
    shell->OnMatch3ScreenDone();
    EXPECT_EQ(log.Count(Engine::LogType::Error, "WTF SCENE"), 1);
    ASSERT_EQ(StateType(), LocationSceneTransitionAppState::TYPE);
    EXPECT_EQ(static_cast<LocationSceneTransitionAppState*>(shell->StateMachine().CurrentState())->LocationId(),
              SceneController::QUILLMERE_LOCATION_ID);
}

// The shell of a game talking to the loopback server, whose clock stands at
// its own time whatever the device's says.
class AppSessionWorld : public TestSupport::GameSessionWorld {
protected:
    void SetUp() override
    {
        GameSessionWorld::SetUp();
        Start();
        BeginSession();
        factory = std::make_unique<QuietFactory>(nullptr);
        shell = std::make_unique<TestSupport::TestApp>(factory.get());
    }
    void TearDown() override
    {
        shell.reset();
        factory.reset();
        Norvellan::Game::TimeUtil::ResetCachedServerTime();
        GameSessionWorld::TearDown();
    }
    // Every request sent so far has been answered: the client sends one at a time.
    void AnswerSentRequests()
    {
        bool answered = false;
        Norvellan::Game::TimeUtil::GetCachedServerTime([&answered](std::int32_t) { answered = true; });
        ASSERT_TRUE(PumpUntil([&answered] { return answered; }));
    }

    std::unique_ptr<QuietFactory> factory;
    std::unique_ptr<TestSupport::TestApp> shell;
};

// A device clock moved on a day while the game was away must not open the
// next day's bonus: the return asks the server for its time again.
TEST_F(AppSessionWorld, AReturnFromALongPauseTakesTheDailyBonusDayFromTheServerAgain)
{
    ControlLibrary::Instance()->Data()->client.pauseLimit = 300;
    DailyBonusController& bonus = *player->DailyBonus;
    bonus.SetFactory(Norvellan::Core::AssetFactory::Create(
        Norvellan::Core::LocalAssetBundleLoader::Create(DailyBonusController::SCROLLABLE_FACTORY)));
    // The loopback server's clock.
    const std::uint64_t serverNow = 1'700'000'000'123;
    bonus.SetKnownServerTime(serverNow);
    player->GetData()->dailyBonus.lastPickupTime = static_cast<std::int64_t>(serverNow);
    const auto available = [&bonus] {
        bool result = false;
        bonus.IsAvailable([&result](bool value) { result = value; });
        return result;
    };
    ASSERT_FALSE(available()) << "today's bonus is taken";

    shell->OnApplicationPause(true);
    clock.nowMs += 86'400'000 + 1000;
    shell->OnApplicationPause(false);
    AnswerSentRequests();
    EXPECT_FALSE(available()) << "still the server's same day";
    bonus.SetFactory(nullptr);
}

// The real starting state, with no scene: its graph gets as far as the
// start-up can go here.
class StartingWorld : public TestSupport::PlayerWorld {
protected:
    void TearDown() override
    {
        shell.reset();
        // The start-up graph read the shipped list: later tests start their own.
        Norvellan::Core::AssetsHelper::ResetForTests();
        PlayerWorld::TearDown();
    }
    std::unique_ptr<TestSupport::TestApp> shell = std::make_unique<TestSupport::TestApp>();
};

TEST_F(StartingWorld, ARestartWhileStartingAbortsTheRunningMainProcess)
{
    TestSupport::LogCapture log;
    shell->StateMachine().SwitchToStartingStateForFirstStart();
    auto& starting = static_cast<StartingAppState&>(*shell->StateMachine().CurrentState());
    Norvellan::Core::Process* first = starting.MainProcess();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->CurrentState(), Norvellan::Core::Process::State::InProgress);
    shell->TryReloadGame(false, true);
    EXPECT_EQ(first->CurrentState(), Norvellan::Core::Process::State::Aborted);
    ASSERT_NE(starting.MainProcess(), nullptr);
    EXPECT_NE(starting.MainProcess(), first);
    EXPECT_EQ(StartingAppState::CurrentMode(), StartingAppState::Mode::Restart);
    app->StepFrames(10, 0.02f);
    // One graph made each time, and the aborted one made nothing more.
    EXPECT_EQ(log.Count(Engine::LogType::Log, "InitProcess start"), 2);
}

// Each start's processes are freed by a start on a later frame: a session
// restarted again and again (a language change, a long pause) kept every
// earlier start-up graph. One cut short on its own frame stays, as the
// restart may come from one of its callbacks.
TEST_F(StartingWorld, ARestartOnALaterFrameFreesTheProcessesOfTheStartsBeforeIt)
{
    shell->StateMachine().SwitchToStartingStateForFirstStart();
    auto& starting = static_cast<StartingAppState&>(*shell->StateMachine().CurrentState());
    ASSERT_NE(starting.MainProcess(), nullptr);
    ASSERT_NE(StartingAppState::LoadingProcess(), nullptr);
    const std::weak_ptr<const void> firstMain = starting.MainProcess()->WatchLife();
    const std::weak_ptr<const void> firstLoading = StartingAppState::LoadingProcess()->WatchLife();
    app->StepFrames(20, 0.02f);

    shell->TryReloadGame(false, true);
    EXPECT_FALSE(firstMain.expired());
    EXPECT_FALSE(firstLoading.expired());
    const std::weak_ptr<const void> secondMain = starting.MainProcess()->WatchLife();
    app->StepFrames(20, 0.02f);

    shell->TryReloadGame(false, true);
    EXPECT_TRUE(firstMain.expired());
    EXPECT_TRUE(firstLoading.expired());
    EXPECT_FALSE(secondMain.expired());
    app->StepFrames(20, 0.02f);
    shell->TryReloadGame(false, true);
    EXPECT_TRUE(secondMain.expired());
    EXPECT_NE(starting.MainProcess(), nullptr);
}

// The download list is keyed by level records: a restart reloads the
// library, and an offline one does not rebuild the list, so what it keeps
// must be the new library's records, not the freed ones.
TEST_F(StartingWorld, ARestartKeepsNoDownloadListEntryOfTheReplacedLibrary)
{
    TestSupport::LogCapture log;
    shell->StateMachine().SwitchToStartingStateForFirstStart();
    app->StepFrames(20, 0.02f);
    ASSERT_GE(log.Count(Engine::LogType::Log, "LoadLibraryLocal end"), 1);
    ASSERT_FALSE(Norvellan::Core::InternetChecker::IsConnectionAvailable());
    // The first level of the loaded library, as the download list keys it.
    const auto firstLevel = []() -> const LevelLibItem* {
        LevelLibrary* library = LevelLibrary::Instance();
        if (!library)
            return nullptr;
        for (const LevelLibItem* level : library->LevelsByOrder())
            if (level)
                return level;
        return nullptr;
    };
    ASSERT_NE(firstLevel(), nullptr);
    auto& listed = LevelImporterFactory::LevelsForDownload();
    listed[firstLevel()] = LevelImporterFactory::TO_DOWNLOAD;

    for (const bool reloadLibrary : {true, false}) {
        SCOPED_TRACE(reloadLibrary);
        const int loads = log.Count(Engine::LogType::Log, "LoadLibraryLocal end");
        shell->TryReloadGame(reloadLibrary, true);
        app->StepFrames(20, 0.02f);
        ASSERT_GT(log.Count(Engine::LogType::Log, "LoadLibraryLocal end"), loads);
        LevelLibrary* live = LevelLibrary::Instance();
        ASSERT_NE(live, nullptr);
        const std::set<const LevelLibItem*> records(live->LevelsByOrder().begin(), live->LevelsByOrder().end());
        for (const auto& [level, mark] : listed)
            EXPECT_TRUE(records.count(level)) << "a listed level is not a record of the loaded library";
        ASSERT_NE(firstLevel(), nullptr);
        listed[firstLevel()] = LevelImporterFactory::TO_DOWNLOAD;
    }
    listed.clear();
}

// Each finalisation leaves a download manager that follows the network and
// the chapters of the current player: a restart clears the manager it had,
// and one that reloads the library makes a new player.
TEST_F(StartingWorld, AfterARestartTheNetworkAndACompletedChapterReachTheDownloadManager)
{
    struct Network final : Norvellan::Core::OnlineCheckService {
        bool IsInternetAvailable() const override { return false; }
    };
    Network network;
    TestSupport::CopyShippedPackages();
    TestSupport::TempDir cache;
    Engine::AssetBundleCache::SetFolder(cache.Path());
    TestSupport::LogCapture log;
    // Not the pre-finalisation's line.
    const auto finalisations
        = [&log] { return std::count(log.Messages.begin(), log.Messages.end(), "FinalizePlayerLoad end"); };
    const auto reached = [&] {
        AssetsManager* manager = AssetsManager::Instance();
        ASSERT_NE(manager, nullptr);
        // The network's return starts a pass, which ends at once over no plan.
        int passes = 0;
        const Engine::EventSubscription passEnd = manager->OnAllAssetsLoaded().Subscribe([&passes](bool) { ++passes; });
        network.OnStatusChanged().Raise(true);
        EXPECT_EQ(passes, 1) << "the network's return did not reach the manager";
        // The last chapter keeps its package in the cache, and says so.
        Player* player = Player::Instance();
        ASSERT_TRUE(player && player->Quests);
        const QuestChapterLibrary* chapters = QuestChapterLibrary::Instance();
        const QuestChapterLibItem* last = nullptr;
        for (const QuestChapterLibItem* chapter : chapters->EnumerateItems())
            if (chapter->AssetBundle()
                && chapters->GetItemOrder(chapter) + 1 == ControlLibrary::Instance()->Client()->lastChapter)
                last = chapter;
        ASSERT_NE(last, nullptr);
        const int kept = log.Count(Engine::LogType::Log, "Prevent delete last chapter bundle cache");
        player->Quests->OnChapterComplete().Raise(*last);
        EXPECT_EQ(log.Count(Engine::LogType::Log, "Prevent delete last chapter bundle cache"), kept + 1)
            << "the completed chapter did not reach the manager";
    };
    shell->StateMachine().SwitchToStartingStateForFirstStart();
    app->StepFrames(20, 0.02f);
    ASSERT_EQ(finalisations(), 1);
    reached();
    for (const bool reloadLibrary : {false, true}) {
        SCOPED_TRACE(reloadLibrary);
        // What the game UI's deactivation does on a restart; this world starts no UI.
        AssetsManager::Instance()->Clear();
        const auto before = finalisations();
        shell->TryReloadGame(reloadLibrary, true);
        app->StepFrames(20, 0.02f);
        ASSERT_EQ(finalisations(), before + 1);
        reached();
    }
}

// Every start hands the location scenes the dialogue and bubble layers,
// though a restart's disposal of the stored scenes drops them from a
// storage it keeps.
TEST_F(StartingWorld, EachStartHandsTheLocationScenesTheDialogueAndBubbleLayers)
{
    shell->internalData.dialogueLayer = &Engine::GameObject::Create("DialogueLayer")->GetTransform();
    shell->internalData.bubblesLayer
        = Engine::GameObject::Create("BubblesLayer")->AddComponent<Engine::RectTransform>();
    // The start-up reads its assets from the shipped packages.
    TestSupport::CopyShippedPackages();
    TestSupport::TempDir cache;
    Engine::AssetBundleCache::SetFolder(cache.Path());
    TestSupport::LogCapture log;
    const auto layersHanded = [this] {
        const LocationSceneStorage* storage = SceneController::GetLocationSceneStorage();
        ASSERT_NE(storage, nullptr);
        EXPECT_EQ(storage->DialogueLayer(), shell->internalData.dialogueLayer);
        EXPECT_EQ(storage->BubblesLayer(), shell->internalData.bubblesLayer);
    };
    shell->StateMachine().SwitchToStartingStateForFirstStart();
    app->StepFrames(20, 0.02f);
    ASSERT_GE(log.Count(Engine::LogType::Log, "FinalizePlayerLoad end"), 1);
    layersHanded();
    // A restart from a level keeps the storage of the location scenes.
    for (const bool reloadLocations : {false, true}) {
        SCOPED_TRACE(reloadLocations);
        const int finalised = log.Count(Engine::LogType::Log, "FinalizePlayerLoad end");
        shell->TryReloadGame(true, reloadLocations);
        app->StepFrames(20, 0.02f);
        ASSERT_GT(log.Count(Engine::LogType::Log, "FinalizePlayerLoad end"), finalised);
        layersHanded();
    }
}

// A restart ends the step on screen for good, as the player leaving it
// would: the record keeps it, so the next start does not show it again, and
// no tutorial is left playing over what the restart opens.
TEST_F(StartingWorld, ARestartEndsTheShownTutorialStepAndRecordsIt)
{
    TestSupport::CopyShippedPackages();
    TestSupport::TempDir cache;
    Engine::AssetBundleCache::SetFolder(cache.Path());
    shell->StateMachine().SwitchToStartingStateForFirstStart();
    app->StepFrames(20, 0.02f);
    for (const bool reloadLibrary : {false, true}) {
        SCOPED_TRACE(reloadLibrary);
        TutorialController* tutorial = TutorialController::Instance();
        ASSERT_NE(tutorial, nullptr);
        // A board step shows whether or not the controller was activated.
        const auto board = std::find_if(tutorial->Steps().begin(), tutorial->Steps().end(), [](const Step& step) {
            return step.isM3Type && step.trigger.type == TriggerType::LevelStart;
        });
        ASSERT_NE(board, tutorial->Steps().end());
        const int stepId = board->id;
        int ended = 0;
        const Engine::EventSubscription end = tutorial->OnTutorialEnd.Subscribe([&ended] { ++ended; });
        ASSERT_NE(Player::Instance(), nullptr);
        Player::Instance()->GetData()->tutorialData.lastTutorialStepId = 0;
        tutorial->ShowStep(&*board, false);
        ASSERT_TRUE(tutorial->IsTutorialPlaying());
        shell->TryReloadGame(reloadLibrary, true);
        app->StepFrames(20, 0.02f);
        EXPECT_EQ(ended, 1) << "the tutorial did not end with the restart";
        ASSERT_NE(Player::Instance(), nullptr);
        EXPECT_EQ(Player::Instance()->GetData()->tutorialData.lastTutorialStepId, stepId);
        ASSERT_NE(TutorialController::Instance(), nullptr);
        EXPECT_FALSE(TutorialController::Instance()->IsTutorialPlaying());
    }
}

// Closing the app with the bed step on screen ends it as a restart does,
// though the location camera held for the step has gone with the location.
TEST_F(StartingWorld, ClosingWithTheBedStepShownEndsIt)
{
    TestSupport::CopyShippedPackages();
    TestSupport::TempDir cache;
    Engine::AssetBundleCache::SetFolder(cache.Path());
    const Engine::TweenDriver tweens(*app);
    shell->StateMachine().SwitchToStartingStateForFirstStart();
    app->StepFrames(20, 0.02f);
    TutorialController* tutorial = TutorialController::Instance();
    ASSERT_NE(tutorial, nullptr);
    // A board step shows whether or not the controller was activated.
    const auto board = std::find_if(tutorial->Steps().begin(), tutorial->Steps().end(),
                                    [](const Step& step) { return step.isM3Type; });
    ASSERT_NE(board, tutorial->Steps().end());
    Step bedStep = *board;
    bedStep.interfaceElementIds.push_back(static_cast<std::int32_t>(TutorialLibItem::InterfaceElementId::BedDecor));
    int ended = 0;
    const Engine::EventSubscription end = tutorial->OnTutorialEnd.Subscribe([&ended] { ++ended; });
    tutorial->WaitForStep(&bedStep);
    app->StepFrames(80, 0.02f);
    ASSERT_EQ(tutorial->CurrentStep(), &bedStep);
    // The start never finished: its screen, which reads the start's progress, goes first.
    if (Engine::GameObject* screen = shell->internalData.welcomeScreen.Get())
        Engine::Object::Destroy(screen);
    app->StepFrame(0.02f);
    shell.reset();
    EXPECT_EQ(ended, 1);
}

// A storage key that cannot be read stops the start with the alert before
// any player is made: going on would start a new player over the save.
TEST_F(StartingWorld, AStorageKeyThatCannotBeReadStopsTheStartWithAnAlert)
{
    const std::filesystem::path keyFile = Engine::DataPaths::PersistentDataPath() / StorageKeyFile::FILE_NAME;
    // Reading this file from its start fails with EIO.
    std::filesystem::create_symlink("/proc/self/mem", keyFile);
    TestSupport::LogCapture log;
    shell->StateMachine().SwitchToStartingStateForFirstStart();
    app->StepFrames(20, 0.02f);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "AlertDialog"), 1);
    EXPECT_TRUE(app->IsQuitting());
    EXPECT_EQ(log.Count(Engine::LogType::Log, "InitStorage end"), 0);
    EXPECT_EQ(Player::Instance(), nullptr) << "no player was made";
    EXPECT_EQ(std::filesystem::read_symlink(keyFile), "/proc/self/mem");
}

// The start scene as the saved chapter chooses it, with location 1 the one
// location scene this build has.
class StartSceneWorld : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Start();
        Engine::SceneManager::Reset();
        SceneController::ResetForTests();
        Engine::SceneManager::RegisterScene(
            LocationScene::GetSceneName(SceneController::QUILLMERE_LOCATION_ID),
            [](Engine::Scene&) { Engine::GameObject::Create("Scene")->AddComponent<QuillmereScene>(); });
        SceneController::Initialize(nullptr, nullptr);
    }
    void TearDown() override
    {
        SceneController::ResetForTests();
        Engine::SceneManager::Reset();
        PlayerWorld::TearDown();
    }
    // What a location's init loads its states into.
    LocationSceneStatesFactory locationStates;
};

// A chapter of a newer library may lie in a location this build has no
// scene for: the start ends all the same, in the main location.
TEST_F(StartSceneWorld, ASavedChapterInALocationWithoutItsSceneStartsInTheMainLocation)
{
    const QuestChapterLibrary* chapters = QuestChapterLibrary::Instance();
    ASSERT_NE(chapters, nullptr);
    int order = -1;
    for (const QuestChapterLibItem* chapter : chapters->EnumerateItems())
        if (chapter->location == 2)
            order = chapters->GetItemOrder(chapter);
    ASSERT_GE(order, 0);
    player->GetData()->quests.currentChapterOrder = order;
    ASSERT_EQ(StartingAppState::ChooseStartLocationId(), 2);
    ASSERT_FALSE(Engine::SceneManager::IsSceneRegistered(LocationScene::GetSceneName(2)));

    StartingAppState starting(nullptr);
    auto preparing = starting.CreateStartScenePreparingProcess();
    ASSERT_TRUE(Run(*preparing)) << "the start waits on a scene it cannot have";
    ASSERT_NE(starting.Scene(), nullptr);
    EXPECT_EQ(starting.Scene(), SceneController::GetLocationScene(SceneController::QUILLMERE_LOCATION_ID));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "location 2 has no scene, the start goes on in the main location"), 1);
}

// A start that ends up with no location scene (here no scene controller to
// load one; a library naming other content than the build's does the same)
// ends with the error the game reports, instead of handing over no scene and
// leaving the player under a curtain that never opens.
TEST_F(StartSceneWorld, AStartWithNoLocationSceneToLoadEndsWithTheError)
{
    SceneController::ResetForTests();
    ASSERT_EQ(StartingAppState::ChooseStartLocationId(), SceneController::QUILLMERE_LOCATION_ID);
    // The assets' controller stands on the helper, which reads the shipped list.
    std::filesystem::create_directories(Engine::DataPaths::ContentPath());
    std::filesystem::copy_file(std::filesystem::path(QM_BUILD_CONTENT_DIR) / "BundlesCacheInfo.txt",
                               Engine::DataPaths::ContentPath() / "BundlesCacheInfo.txt",
                               std::filesystem::copy_options::overwrite_existing);
    bool helperReady = false;
    Norvellan::Core::AssetsHelper::Init([&helperReady] { helperReady = true; });
    for (int frame = 0; frame < 20 && !helperReady; ++frame)
        app->StepFrame(0.02f);
    ASSERT_TRUE(helperReady);
    const struct HelperReset {
        ~HelperReset() { Norvellan::Core::AssetsHelper::ResetForTests(); }
    } helperReset;
    const GameAssetsController assets;

    StartingAppState starting(nullptr);
    auto preparing = starting.CreateStartScenePreparingProcess();
    EXPECT_FALSE(Run(*preparing, 20)) << "the start went on with no scene";
    EXPECT_EQ(starting.Scene(), nullptr);
    EXPECT_EQ(assets.StartupError(), "the start location's scene does not load");
}

} // namespace

// The layers cover the canvas exactly, so what is anchored to a screen edge
// (the HUD's counters, the location's Play) sits on that edge.
TEST(AppScenePrefabTest, TheLayersCoverTheCanvasExactly)
{
    Engine::SceneManager::Reset();
    Engine::Input input;
    AppScenePrefab::Build(Engine::SceneManager::GetActiveScene(), input, {1280.0f, 720.0f});
    Engine::GameObject* canvasObject = nullptr;
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (root->Name() == "UICanvas")
            canvasObject = root;
    ASSERT_NE(canvasObject, nullptr);
    canvasObject->GetComponent<Engine::Canvas>()->ApplyLayout({1280.0f, 720.0f});
    Engine::Vector3 canvas[4];
    static_cast<Engine::RectTransform&>(canvasObject->GetTransform()).GetWorldCorners(canvas);
    for (const char* name : {"UILowerLayer", "WindowsLayer", "UIUpperLayer"}) {
        Engine::Transform* layer = canvasObject->GetTransform().Find(name);
        ASSERT_NE(layer, nullptr) << name;
        Engine::Vector3 corners[4];
        static_cast<Engine::RectTransform*>(layer)->GetWorldCorners(corners);
        EXPECT_FLOAT_EQ(corners[0].x, canvas[0].x) << name;
        EXPECT_FLOAT_EQ(corners[0].y, canvas[0].y) << name;
        EXPECT_FLOAT_EQ(corners[2].x, canvas[2].x) << name;
        EXPECT_FLOAT_EQ(corners[2].y, canvas[2].y) << name;
    }
    Engine::SceneManager::Reset();
}

// A welcome screen made for a restart lies under the windows: a window the
// start-up opens (a session error, an update) shows and takes the taps.
TEST(AppScenePrefabTest, ARestartsWelcomeScreenLiesUnderTheWindows)
{
    Engine::SceneManager::Reset();
    Engine::Input input;
    App& app = AppScenePrefab::Build(Engine::SceneManager::GetActiveScene(), input, {1280.0f, 720.0f});
    Engine::GameObject* screen = app.CreateWelcomeScreen();
    ASSERT_NE(screen, nullptr);
    const Engine::Transform* canvas = screen->GetTransform().Parent();
    ASSERT_NE(canvas, nullptr);
    const Engine::Transform* windows = canvas->Find("WindowsLayer");
    ASSERT_NE(windows, nullptr);
    EXPECT_LT(screen->GetTransform().GetSiblingIndex(), windows->GetSiblingIndex());
    EXPECT_GT(screen->GetTransform().GetSiblingIndex(), canvas->Find("UILowerLayer")->GetSiblingIndex());
    Engine::SceneManager::Reset();
}

// The level's UI camera size is undone exactly: a leave with no level size
// set (a preparation that failed first) and a second set before a leave both
// give back the size the location had.
TEST(AppScenePrefabTest, TheLevelsUiCameraSizeComesBackAsItWas)
{
    Engine::SceneManager::Reset();
    Engine::Input input;
    App& app = AppScenePrefab::Build(Engine::SceneManager::GetActiveScene(), input, {1280.0f, 720.0f});
    Engine::SceneCamera* camera = nullptr;
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (root->Name() == "UICamera")
            camera = root->GetComponent<Engine::SceneCamera>();
    ASSERT_NE(camera, nullptr);
    camera->SetOrthographicSize(3.6f);

    app.ChangeOrthographicSizeUICamera(false);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3.6f) << "restored without a level size set";

    app.ChangeOrthographicSizeUICamera(true);
    EXPECT_NE(camera->OrthographicSize(), 3.6f);
    app.ChangeOrthographicSizeUICamera(true);
    app.ChangeOrthographicSizeUICamera(false);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3.6f) << "set twice, then restored";
    app.ChangeOrthographicSizeUICamera(false);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3.6f);
    Engine::SceneManager::Reset();
}

} // namespace AppTests
