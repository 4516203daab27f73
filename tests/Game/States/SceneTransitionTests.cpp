#include "CommonCore/Processes/ProcessFactory.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/Location/HardcoreEventScene.h"
#include "Game/Scenes/Location/LocationScene.h"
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

class SceneTransitionTest : public TestSupport::JugglerFixture {
protected:
    void SetUp() override
    {
        JugglerFixture::SetUp();
        Engine::SceneManager::Reset();
        SceneController::ResetForTests();
        LoaderOverlayManager::Dispose();
        for (int id : {1, 2})
            Engine::SceneManager::RegisterScene(LocationScene::SceneNameFor(id), [id](Engine::Scene&) {
                auto* root = Engine::GameObject::Create("Scene");
                if (id == 1)
                    root->AddComponent<QuillmereScene>();
                else
                    root->AddComponent<LocationScene>();
            });
        Engine::SceneManager::RegisterScene(HardcoreEventScene::SCENE_NAME, [](Engine::Scene&) {
            Engine::GameObject::Create("Root")->AddComponent<TransitionHardcoreScene>();
        });
        SceneController::Initialize(nullptr, nullptr);
        auto load = SceneController::GetLoadLocationSceneProcess(1);
        load->Execute();
        Frames(3);
        machine.SwitchToScenePlayingState(SceneController::GetLocationScene(1));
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
    EXPECT_EQ(log.Count(Engine::LogType::Error, ""), 0);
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
    EXPECT_EQ(log.Count(Engine::LogType::Error, "locationSceneTransition: the target scene cannot be loaded"), 1);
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

TEST_F(SceneTransitionTest, PreparingANullSceneTellsTheCaller)
{
    bool called = false;
    EXPECT_FALSE(SceneController::PrepareSceneToActivate(nullptr, [&called] { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(SceneController::PrepareLocationSceneToActivate(1, [&called] { called = true; }));
    EXPECT_TRUE(called);
}

} // namespace

} // namespace SceneTransitionTests
