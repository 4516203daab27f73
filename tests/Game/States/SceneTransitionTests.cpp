#include "../UI/GameUiWorld.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/Location/HardcoreEventScene.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/Location/LocationSceneStateMachine.h"
#include "Game/Scenes/Location/QuillmereScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/States/AppStateMachine.h"
#include "Game/States/HardcoreEventSceneTransitionAppState.h"
#include "Game/States/LocationSceneTransitionAppState.h"
#include "Game/States/ScenePlayingAppState.h"
#include "Game/UI/LoaderOverlayManager.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Support/JugglerFixture.h"
#include "Support/LogCapture.h"
#include "Support/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace SceneTransitionTests {

namespace {

using namespace Norvellan::Game;
using EClosePlace = LoaderOverlayManager::EClosePlace;

class TransitionHardcoreScene final : public HardcoreEventScene {
protected:
    std::unique_ptr<Norvellan::Core::Process> PerformCreateInitProcess() override
    {
        return Norvellan::Core::ProcessFactory::CreateEmpty();
    }
    void PerformActivate() override {}
    void PerformDeactivate() override {}
    void PerformDispose() override { UnloadOwnScene(); }
};

// The errors of locations 1 and 2 missing from the empty libraries, each
// said once: not in the library, and no During package.
void ExpectOnlyTheLibrariesGaps(const TestSupport::LogCapture& log, int others)
{
    for (const char* location : {"location 1 ", "location 2 "})
        EXPECT_EQ(log.Count(Engine::LogType::Error, std::string(location) + "is not in the location library"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "DefaultDuringBundle is Null!"), 2);
    EXPECT_EQ(log.Count(Engine::LogType::Error, ""), 4 + others);
}

// A fresh scene controller and curtain, locations 1 and 2 as scenes of the
// location components, location 1 loaded (over frames()) and played.
void PlayLocationOne(AppStateMachine& machine, const std::function<void()>& frames)
{
    // Empty libraries, whether or not a test before made them.
    LibraryList::Instance().ClearData();
    SceneController::ResetForTests();
    LoaderOverlayManager::Dispose();
    for (int id : {1, 2})
        Engine::SceneManager::RegisterScene(LocationScene::GetSceneName(id), [id](Engine::Scene&) {
            auto* root = Engine::GameObject::Create("Scene");
            if (id == 1)
                root->AddComponent<QuillmereScene>();
            else
                root->AddComponent<LocationScene>();
        });
    SceneController::Initialize(nullptr, nullptr);
    auto load = SceneController::GetLoadLocationSceneProcess(1);
    load->Execute();
    frames();
    machine.SwitchToScenePlayingState(SceneController::GetLocationScene(1));
}

class SceneTransitionTest : public TestSupport::JugglerFixture {
protected:
    void SetUp() override
    {
        JugglerFixture::SetUp();
        Engine::SceneManager::Reset();
        Engine::SceneManager::RegisterScene(HardcoreEventScene::SCENE_NAME, [](Engine::Scene&) {
            Engine::GameObject::Create("Root")->AddComponent<TransitionHardcoreScene>();
        });
        PlayLocationOne(machine, [this] { Frames(3); });
    }
    void TearDown() override
    {
        LoaderOverlayManager::Dispose();
        SceneController::ResetForTests();
        Engine::SceneManager::Reset();
        JugglerFixture::TearDown();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            app->StepFrame(0.02f);
    }
    std::string StateType() { return machine.CurrentState() ? machine.CurrentState()->Type : "none"; }

    TestSupport::LogCapture log;
    TestSupport::TestApp root;
    AppStateMachine& machine = root.StateMachine();
    // What a location's init loads its states into.
    LocationSceneStatesFactory locationStates;
};

TEST_F(SceneTransitionTest, ATransitionLeavesTheSceneLoadsTheTargetAndPlaysIt)
{
    LocationScene* first = SceneController::GetLocationScene(1);
    ASSERT_TRUE(first->IsActive());
    struct Step {
        const char* name;
        std::function<void()> start;
        std::function<BaseScene*()> target;
    };
    const Step steps[] = {
        {"to location 2", [this] { machine.SwitchToLocationSceneTransitionState(2); },
         [] { return SceneController::GetLocationScene(2); }},
        {"to the hardcore event", [this] { machine.SwitchToHardcoreEventSceneTransitionState(); },
         [] { return SceneController::HardcoreEventScene(); }},
        {"back to location 1", [this] { machine.SwitchToLocationSceneTransitionState(1); },
         [] { return SceneController::GetLocationScene(1); }},
    };
    for (const Step& step : steps) {
        BaseScene* left = SceneController::CurrentScene();
        step.start();
        EXPECT_EQ(LoaderOverlayManager::Instance().LastClosePlace(), EClosePlace::Transition) << step.name;
        Frames(4);
        EXPECT_EQ(StateType(), ScenePlayingAppState::TYPE) << step.name;
        BaseScene* target = step.target();
        ASSERT_NE(target, nullptr) << step.name;
        EXPECT_EQ(SceneController::CurrentScene(), target) << step.name;
        EXPECT_TRUE(target->IsActive()) << step.name;
        EXPECT_FALSE(left->IsActive()) << step.name;
    }
    // Without the game UI controller there is no curtain, said once.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "LoaderOverlayManager, GameUIController.Instance is null"), 1);
    ExpectOnlyTheLibrariesGaps(log, 1);
}

TEST_F(SceneTransitionTest, AMissingTargetOrNoSceneToLeaveOpensTheCurtainAndPlaysTheLeftSceneAgain)
{
    LocationScene* first = SceneController::GetLocationScene(1);
    // Location 3 is no scene of the game: its load fails.
    machine.SwitchToLocationSceneTransitionState(3);
    EXPECT_FALSE(first->IsActive());
    Frames(2);
    EXPECT_EQ(StateType(), ScenePlayingAppState::TYPE);
    EXPECT_EQ(SceneController::CurrentScene(), first);
    EXPECT_TRUE(first->IsActive());
    // The load completes with no scene, as it would on a later frame.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "the scene location_3 could not be loaded: no scene of that name"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "locationSceneTransition: the target scene is missing after its load"),
              1);
    EXPECT_FALSE(LoaderOverlayManager::Instance().LoaderCovers());

    // Asked for while no scene is current (another transition took it down).
    SceneController::DeactivateScene(first);
    machine.SwitchToHardcoreEventSceneTransitionState();
    Frames(2);
    EXPECT_EQ(StateType(), ScenePlayingAppState::TYPE);
    EXPECT_EQ(SceneController::CurrentScene(), first);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "hardcoreEventSceneTransition: no current scene to leave"), 1);
    EXPECT_EQ(SceneController::HardcoreEventScene(), nullptr);
}

// The transition had taken the location down: going back shows it again,
// as a visit does, not only marks it active.
TEST_F(SceneTransitionTest, TheLocationAFailedTransitionGoesBackToIsShownAgain)
{
    LocationScene* first = SceneController::GetLocationScene(1);
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"a target that cannot be loaded", [this] { machine.SwitchToLocationSceneTransitionState(3); }},
        {"no scene to leave",
         [this, first] {
             SceneController::DeactivateScene(first);
             machine.SwitchToHardcoreEventSceneTransitionState();
         }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(first->GetGameObject().ActiveSelf()) << c.name;
        int activations = 0;
        Engine::EventSubscription activated = first->OnActivate.Subscribe([&activations] { ++activations; });
        c.start();
        EXPECT_FALSE(first->GetGameObject().ActiveSelf()) << c.name;
        Frames(2);
        EXPECT_EQ(StateType(), ScenePlayingAppState::TYPE) << c.name;
        EXPECT_EQ(SceneController::CurrentScene(), first) << c.name;
        EXPECT_EQ(activations, 1) << c.name;
        EXPECT_TRUE(first->GetGameObject().ActiveSelf()) << c.name;
    }
}

// The caller of a location transition that falls back is answered then, on
// the scene played again, not at the end of some later transition.
TEST_F(SceneTransitionTest, ALocationTransitionThatFallsBackAnswersItsCallerOnceAtItsOwnEnd)
{
    LocationScene* first = SceneController::GetLocationScene(1);
    struct Case {
        const char* name;
        int locationId;
        bool leaveNoScene;
    };
    const Case cases[] = {
        {"a location with no scene", 3, false},
        {"no scene to leave", 2, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(SceneController::CurrentScene(), first) << c.name;
        int runs = 0;
        BaseScene* sceneAtAnswer = nullptr;
        std::string stateAtAnswer;
        if (c.leaveNoScene)
            SceneController::DeactivateScene(first);
        root.App::StartLocation(c.locationId, nullptr, [&] {
            ++runs;
            sceneAtAnswer = SceneController::CurrentScene();
            stateAtAnswer = StateType();
        });
        Frames(3);
        ASSERT_EQ(StateType(), ScenePlayingAppState::TYPE) << c.name;
        EXPECT_EQ(runs, 1) << c.name;
        EXPECT_EQ(sceneAtAnswer, first) << c.name;
        EXPECT_EQ(stateAtAnswer, ScenePlayingAppState::TYPE) << c.name;

        // Later transitions that reach their locations are no answer to it.
        for (int later : {2, 1}) {
            machine.SwitchToLocationSceneTransitionState(later);
            Frames(4);
            ASSERT_EQ(SceneController::CurrentScene(), SceneController::GetLocationScene(later)) << c.name;
        }
        EXPECT_EQ(runs, 1) << c.name;
    }
}

TEST_F(SceneTransitionTest, ALocationSceneWithoutItsSceneComponentFailsItsLoadAndThePlayerStaysWhereHeWas)
{
    LocationScene* first = SceneController::GetLocationScene(1);
    Engine::SceneManager::RegisterScene(LocationScene::GetSceneName(4), [](Engine::Scene&) {
        Engine::GameObject::Create("Rooms");
    });
    machine.SwitchToLocationSceneTransitionState(4);
    Frames(6);
    EXPECT_EQ(StateType(), ScenePlayingAppState::TYPE);
    EXPECT_EQ(SceneController::CurrentScene(), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(log.Count(Engine::LogType::Error, "BaseScene component not found in loaded scene: location_4"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "locationSceneTransition: the target scene is missing after its load"),
              1);
    EXPECT_EQ(SceneController::GetLocationScene(4), nullptr);
}

TEST_F(SceneTransitionTest, PreparingANullSceneTellsTheCaller)
{
    bool called = false;
    EXPECT_FALSE(SceneController::PrepareSceneToActivate(nullptr, [&called] { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(SceneController::PrepareLocationSceneToActivate(1, [&called] { called = true; }));
    EXPECT_TRUE(called);
}


// The transitions under a curtain that is drawn: the game's interface on the
// upper layer, frames of 1/60 s.
class CurtainedTransitionTest : public TestSupport::GameUiWorld {
protected:
    void SetUp() override
    {
        GameUiWorld::SetUp();
        PlayLocationOne(machine, [this] { Frames(3); });
    }
    void TearDown() override
    {
        LoaderOverlayManager::Dispose();
        SceneController::ResetForTests();
        GameUiWorld::TearDown();
    }

    std::string StateType() { return machine.CurrentState() ? machine.CurrentState()->Type : "none"; }

    // Goes to the location through App.StartLocation; returns the seconds
    // from the request to the hand-over, with what the callback saw.
    float GoTo(int locationId)
    {
        callbackRuns = 0;
        coveredAtCallback = false;
        root.App::StartLocation(locationId, nullptr, [this] {
            ++callbackRuns;
            coveredAtCallback = LoaderOverlayManager::Instance().LoaderCovers();
        });
        inputOffWhileRunning = !ui->EventSystemActive();
        float passed = 0.0f;
        for (int frame = 0; frame < 300 && StateType() != ScenePlayingAppState::TYPE; ++frame) {
            Frames(1, FRAME);
            passed += FRAME;
        }
        return passed;
    }
    // How long after now the curtain stops covering the screen; -1 when not within 3 s.
    float SecondsUntilUncovered()
    {
        for (float passed = 0.0f; passed < 3.0f; passed += FRAME) {
            if (!LoaderOverlayManager::Instance().LoaderCovers())
                return passed;
            Frames(1, FRAME);
        }
        return -1.0f;
    }

    static constexpr float FRAME = 1.0f / 60.0f;
    TestSupport::LogCapture log;
    TestSupport::TestApp root;
    AppStateMachine& machine = root.StateMachine();
    int callbackRuns = 0;
    bool coveredAtCallback = false;
    bool inputOffWhileRunning = false;
    // What a location's init loads its states into.
    LocationSceneStatesFactory locationStates;
};

TEST_F(CurtainedTransitionTest, TheCurtainOpensAtOnceOnLocationOneAndASecondLaterElsewhereAfterTheCallback)
{
    ASSERT_NE(LoaderOverlayManager::Instance().Loader(), nullptr) << "the curtain is drawn";
    struct Case {
        int locationId;
        float delay;
    };
    for (const Case c : {Case{2, 1.0f}, Case{1, 0.0f}}) {
        const float took = GoTo(c.locationId);
        ASSERT_EQ(StateType(), ScenePlayingAppState::TYPE) << c.locationId;
        EXPECT_GT(took, 0.0f);
        EXPECT_EQ(SceneController::CurrentScene(), SceneController::GetLocationScene(c.locationId));
        EXPECT_EQ(LoaderOverlayManager::Instance().LastClosePlace(), EClosePlace::Transition);
        // Input is off from the request and on again at the hand-over, under the curtain.
        EXPECT_TRUE(inputOffWhileRunning) << c.locationId;
        EXPECT_TRUE(ui->EventSystemActive()) << c.locationId;
        EXPECT_EQ(callbackRuns, 1) << c.locationId;
        EXPECT_TRUE(coveredAtCallback) << c.locationId;
        EXPECT_TRUE(LoaderOverlayManager::Instance().LoaderCovers()) << c.locationId;
        // The delay, then the curtain's fade out.
        const float uncovered = SecondsUntilUncovered();
        EXPECT_NEAR(uncovered, c.delay + LoaderOverlayManager::FADE_SECONDS, 3.0f * FRAME) << c.locationId;
    }
    ExpectOnlyTheLibrariesGaps(log, 0);
}

// The second's delayed open belongs to the curtain it was asked of: a
// restart (which disposes the curtain) or another transition within it has
// the curtain by then.
TEST_F(CurtainedTransitionTest, ALocationsDelayedOpenLeavesTheCurtainToARestartOrATransitionWithinIt)
{
    ASSERT_NE(LoaderOverlayManager::Instance().Loader(), nullptr) << "the curtain is drawn";
    GoTo(2);
    ASSERT_EQ(StateType(), ScenePlayingAppState::TYPE);
    Frames(30, FRAME);
    // What the restart's start-up does to the curtain, half a second in.
    LoaderOverlayManager::Dispose();
    Frames(60, FRAME);
    EXPECT_FALSE(LoaderOverlayManager::IsInitialized()) << "the restart's disposed curtain was made again";

    LoaderOverlayManager::Instance();
    GoTo(2);
    ASSERT_EQ(StateType(), ScenePlayingAppState::TYPE);
    Frames(30, FRAME);
    // Back to the same location within the delay: its own second counts.
    GoTo(2);
    ASSERT_EQ(StateType(), ScenePlayingAppState::TYPE);
    EXPECT_NEAR(SecondsUntilUncovered(), 1.0f + LoaderOverlayManager::FADE_SECONDS, 3.0f * FRAME);
}

} // namespace

} // namespace SceneTransitionTests
