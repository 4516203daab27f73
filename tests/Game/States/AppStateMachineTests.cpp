/*
 * Drives the application state machine through starts, restarts, scene play and transitions, and
 * checks what each switch runs and leaves behind. The starting state and the scenes are replaced
 * by recorders that append to one journal, so a test can compare the exact order of hooks across
 * both. The factory feeds the recording state to the machine, while the other states stay as the
 * base factory makes them. Tests clear the journal before the step they examine, and they read the
 * text log for the line a switch writes.
 */
#include "CommonCore/Debugging/Syslog.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/States/AppStateFactory.h"
#include "Game/States/AppStateMachine.h"
#include "Game/States/HardcoreEventSceneTransitionAppState.h"
#include "Game/States/LocationSceneTransitionAppState.h"
#include "Game/States/Match3SceneTransitionAppState.h"
#include "Game/States/ScenePlayingAppState.h"
#include "Game/States/StartingAppState.h"
#include "Scene/SceneManager.h"
#include "Support/TestApp.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace AppStateMachineTests {

namespace {

using namespace Norvellan::Game;
using Journal = std::vector<std::string>;

// None of these overrides calls the base, so the journal entry is their whole effect. The mode and
// reload flags the tests read are therefore set outside enter, exit and the screen restart.
class RecordingStartingState final : public StartingAppState {
public:
    RecordingStartingState(App::InternalData* data, Journal& journal) : StartingAppState(data), _journal(journal) {}
    void RestartStartingScreen() override { _journal.push_back("starting.restartScreen"); }
    void PerformEnter() override { _journal.push_back("starting.enter"); }
    void PerformExit() override { _journal.push_back("starting.exit"); }

private:
    Journal& _journal;
};

class RecordingFactory final : public AppStateFactory {
public:
    RecordingFactory(App::InternalData* data, Journal& journal) : AppStateFactory(data), _journal(journal) {}

protected:
    std::unique_ptr<StartingAppState> CreateStartingState(App::InternalData* data) override
    {
        return std::make_unique<RecordingStartingState>(data, _journal);
    }

private:
    Journal& _journal;
};

// Each entry starts with the scene's own name, so two scenes can share a journal: "location_1"
// activating gives "location_1.activate".
class RecordingScene final : public BaseScene {
public:
    RecordingScene(std::string name, Journal& journal) : BaseScene(std::move(name)), _journal(journal) {}

protected:
    std::unique_ptr<Norvellan::Core::Process> PerformCreateInitProcess() override
    {
        return Norvellan::Core::ProcessFactory::CreateEmpty();
    }
    void PerformActivate() override { _journal.push_back(SceneName() + ".activate"); }
    void PerformPrepareToDeactivate() override { _journal.push_back(SceneName() + ".prepareToDeactivate"); }
    void PerformDeactivate() override { _journal.push_back(SceneName() + ".deactivate"); }
    void PerformDispose() override { _journal.push_back(SceneName() + ".dispose"); }

private:
    Journal& _journal;
};

class AppStateMachineTest : public ::testing::Test {
protected:
    // SceneController's state is static and outlives a test, while the scenes are locals of the
    // test body, destroyed before TearDown runs. Resetting at both ends keeps one test's current
    // scene out of the next.
    void SetUp() override { SceneController::ResetForTests(); }
    void TearDown() override
    {
        SceneController::ResetForTests();
        Engine::SceneManager::Reset();
    }

    // The last application-state line of the in-memory log.
    static std::string LastStateLine()
    {
        const std::string& log = Norvellan::Core::Syslog::AppLog();
        // Searching from the end finds the newest state line even when other log lines follow it.
        const std::size_t at = log.rfind("[s] ");
        if (at == std::string::npos)
            return {};
        const std::size_t end = log.find('\n', at);
        // The length stops short of the newline: in "x\n[s] a=>b\n" at is 2 and end is 10, so 8
        // characters are returned. An unfinished last line is taken to the end of the log.
        return log.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }

    // Declared first so that it is destroyed last: the factory and the states it makes hold
    // references to it.
    Journal journal;
    // app and factory refer to each other. app takes the factory's address before the factory is
    // constructed, and the factory in turn needs app's internalData, so the declaration order
    // matters.
    TestSupport::TestApp app{&factory};
    RecordingFactory factory{&app.internalData, journal};
    AppStateMachine& machine = app.StateMachine();
};

TEST_F(AppStateMachineTest, ARestartWhileStartingRestartsTheScreenAndEntersAgainWithoutExiting)
{
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_FALSE(machine.IsStartingState());
    machine.SwitchToStartingStateForFirstStart();
    ASSERT_TRUE(machine.IsStartingState());
    EXPECT_TRUE(StartingAppState::IsFirstLaunch());
    BaseAppState* starting = machine.CurrentState();

    // The first start destroyed its welcome screen: the restart makes one.
    machine.SwitchToStartingStateForRestart(true, false);
    // The first entry belongs to the first start and the other two to the restart. The screen is
    // restarted before the state is entered again, and no "starting.exit" appears.
    EXPECT_EQ(journal, (Journal{"starting.enter", "starting.restartScreen", "starting.enter"}));
    EXPECT_EQ(machine.CurrentState(), starting);
    EXPECT_EQ(StartingAppState::CurrentMode(), StartingAppState::Mode::Restart);
    EXPECT_TRUE(StartingAppState::ReloadLibraryOnRestart());
    EXPECT_FALSE(StartingAppState::ReloadQuillmereOnRestart());
    EXPECT_EQ(app.welcomeScreensCreated, 1);
    EXPECT_TRUE(app.internalData.welcomeScreen);
    // A live welcome screen is kept.
    machine.SwitchToStartingStateForRestart(false, true);
    EXPECT_EQ(app.welcomeScreensCreated, 1);
    EXPECT_TRUE(StartingAppState::ReloadQuillmereOnRestart());
    // regex_match must cover the whole line, such as "[s] 12:34:56 [7.05s] starting=>starting", so
    // extra text at either end fails. Only the shape of the times is checked, as their values
    // differ from run to run.
    EXPECT_TRUE(std::regex_match(LastStateLine(),
                                 std::regex(R"(\[s\] \d\d:\d\d:\d\d \[\d+\.\d\ds\] starting=>starting)")))
        << LastStateLine();
}

TEST_F(AppStateMachineTest, ARestartFromPlayingDeactivatesThatSceneAndOnlyPlayingOrStartingMayRestart)
{
    RecordingScene location("location_1", journal);
    machine.SwitchToStartingStateForFirstStart();
    machine.SwitchToScenePlayingState(&location);
    EXPECT_TRUE(location.IsActive());
    EXPECT_EQ(SceneController::CurrentScene(), &location);
    EXPECT_TRUE(std::regex_match(LastStateLine(),
                                 std::regex(R"(\[s\] \d\d:\d\d:\d\d \[\d+\.\d\ds\] starting=>scenePlaying)")))
        << LastStateLine();

    journal.clear();
    machine.SwitchToStartingStateForRestart(false, false);
    EXPECT_EQ(journal, (Journal{"location_1.prepareToDeactivate", "starting.enter"}));
    auto* starting = dynamic_cast<StartingAppState*>(machine.CurrentState());
    ASSERT_NE(starting, nullptr);
    EXPECT_EQ(starting->CurrentSceneForRestart(), &location);
    // Preparing to leave is the playing state's part; the deactivation is the restart's.
    EXPECT_TRUE(location.IsActive());

    machine.SwitchToMatch3SceneTransitionState(nullptr, {}, false, nullptr);
    journal.clear();
    // A copy, so that it keeps the earlier text for the comparison after the refused call.
    const std::string before = Norvellan::Core::Syslog::AppLog();
    try {
        machine.SwitchToStartingStateForRestart(true, true);
        ADD_FAILURE() << "a restart from the level transition was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Wrong current state!");
    }
    // The refusal must come before any side effect: the state, the journal and the log are all as
    // they were before the call.
    EXPECT_EQ(machine.CurrentState()->Type, Match3SceneTransitionAppState::TYPE);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Norvellan::Core::Syslog::AppLog(), before);
}

TEST_F(AppStateMachineTest, TheLastActiveSceneStateIsTheLastLeftStateThatIsNotPlaying)
{
    RecordingScene location("location_1", journal);
    RecordingScene other("location_2", journal);
    machine.SwitchToStartingStateForFirstStart();
    // The first start leaves no state, hence null. Going on to play leaves the starting state,
    // which is remembered; leaving play for the transition changes nothing; leaving the transition
    // replaces the starting state with it.
    EXPECT_EQ(machine.LastActiveSceneState(), nullptr);
    machine.SwitchToScenePlayingState(&location);
    EXPECT_EQ(machine.LastActiveSceneState()->Type, StartingAppState::TYPE);
    machine.SwitchToLocationSceneTransitionState(2);
    EXPECT_EQ(machine.LastActiveSceneState()->Type, StartingAppState::TYPE);
    // What the transition does with the scene it leaves.
    SceneController::DeactivateScene(&location);
    machine.SwitchToScenePlayingState(&other);
    EXPECT_EQ(machine.LastActiveSceneState()->Type, LocationSceneTransitionAppState::TYPE);
    // Playing to playing exits and enters again, with the new scene.
    journal.clear();
    machine.SwitchToScenePlayingState(&location);
    // The scene being left is prepared before the new one is activated. No "location_2.deactivate"
    // is recorded, since this switch does not deactivate the old scene.
    EXPECT_EQ(journal, (Journal{"location_2.prepareToDeactivate", "location_1.activate"}));
    EXPECT_EQ(machine.LastActiveSceneState()->Type, LocationSceneTransitionAppState::TYPE);
    // The state still holds the id of its last use after it has been left.
    EXPECT_EQ(static_cast<LocationSceneTransitionAppState*>(machine.LastActiveSceneState())->LocationId(), 2);
}

TEST_F(AppStateMachineTest, LevelStartsReuseOneTransitionStateWithTheLatestLevel)
{
    LevelLibItem first;
    first.id = 1;
    LevelLibItem second;
    second.id = 2;
    machine.SwitchToMatch3SceneTransitionState(&first, {}, true, nullptr);
    BaseAppState* state = machine.CurrentState();
    machine.SwitchToMatch3SceneTransitionState(&second, {}, false, nullptr);
    ASSERT_EQ(machine.CurrentState(), state);
    auto* transition = static_cast<Match3SceneTransitionAppState*>(state);
    EXPECT_EQ(transition->LevelToPlay(), &second);
    // The first switch passed true, so a reused state that kept its old flag would fail here.
    EXPECT_FALSE(transition->DebugMode());
    // Every kind is made once.
    EXPECT_EQ(&factory.GetHardcoreEventSceneTransitionState(5), &factory.GetHardcoreEventSceneTransitionState(6));
    EXPECT_EQ(&factory.GetScenePlayingState(nullptr), &factory.GetScenePlayingState(nullptr));
    machine.SwitchToHardcoreEventSceneTransitionState();
    EXPECT_EQ(machine.CurrentState()->Type, HardcoreEventSceneTransitionAppState::TYPE);
}

} // namespace

} // namespace AppStateMachineTests
