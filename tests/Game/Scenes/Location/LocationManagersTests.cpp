/*
 * Checks the camera controller, the location state machine, the curtain and the cutscene camera
 * calls one at a time, on scene objects built in code. The controller and the state machine are
 * reached through a static Instance, which names the object once it is constructed and is null
 * after Dispose. Scene objects are held as raw pointers that no test frees; the scene manager is
 * reset after each test instead. No frames are stepped, so each call must have had its effect by
 * the time it returns.
 */
#include "Animation/PlayableDirector.h"
#include "Animation/TimelineAsset.h"
#include "Game/Cutscenes/CutscenesController.h"
#include "Game/Scenes/Location/Camera/CameraController.h"
#include "Game/Scenes/Location/CurtainController.h"
#include "Game/Scenes/Location/LocationSceneStateMachine.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>

namespace LocationManagersTests {

namespace {

using namespace Norvellan::Game;

class LocationManagersTest : public ::testing::Test {
protected:
    // The scene manager is static, so objects left by one test would otherwise still be there for
    // the next, which creates cameras of the same names.
    void TearDown() override { Engine::SceneManager::Reset(); }
    static Engine::SceneCamera* Camera(const char* name, float size)
    {
        auto* camera = Engine::GameObject::Create(name)->AddComponent<Engine::SceneCamera>();
        camera->SetOrthographicSize(size);
        return camera;
    }
};

TEST_F(LocationManagersTest, TheCameraControllerPlacesTheMainCameraOnceAndHoldsTheShowroomSetUp)
{
    Engine::SceneCamera* main = Camera("MainCamera", 3.6f);
    Engine::SceneCamera* cutscene = Camera("CutsceneCamera", 4.0f);
    cutscene->GetTransform().SetPosition({1.0f, 2.0f, -10.0f});
    auto controller = std::make_unique<CameraController>();
    EXPECT_EQ(CameraController::Instance(), controller.get());
    controller->Load(main, cutscene);
    EXPECT_EQ(controller->MainCamera(), main);
    // Nothing has placed the main camera before this point, so 18, 23, 22 come from the first
    // Load.
    EXPECT_EQ(main->GetTransform().Position().x, 18.0f);
    EXPECT_EQ(main->GetTransform().Position().y, 23.0f);
    EXPECT_EQ(main->GetTransform().Position().z, 22.0f);
    // Later loads keep the camera where the player left it.
    main->GetTransform().SetPosition({5.0f, 6.0f, 7.0f});
    controller->Load(main, cutscene);
    EXPECT_EQ(main->GetTransform().Position().x, 5.0f);
    EXPECT_FALSE(controller->IsActive());

    controller->Activate();
    EXPECT_TRUE(controller->IsActive());
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 3.6f) << "activation leaves the camera's size alone";
    controller->Deactivate();
    EXPECT_FALSE(controller->IsActive());

    // The showroom set-up works on the cutscene camera: its size goes from 4 to 5.6, its x from 1
    // to -9.57 and its z from -10 to -2.07.
    controller->SetCameraForShowroom();
    EXPECT_FLOAT_EQ(cutscene->OrthographicSize(), 5.6f);
    EXPECT_FLOAT_EQ(cutscene->GetTransform().Position().x, -9.57f);
    EXPECT_FLOAT_EQ(cutscene->GetTransform().Position().z, -2.07f);
    controller->ResetShowroomSettings();
    // The main camera has stood at x 5 since before the second Load, so 18 shows that this reset
    // moves it where a repeated Load does not.
    EXPECT_EQ(main->GetTransform().Position().x, 18.0f) << "back at the location's start view";
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 3.6f) << "no library zoom: the size stays";

    controller->Dispose();
    // The unique_ptr still owns the controller here, so the null comes from Dispose and not from
    // the destructor.
    EXPECT_EQ(CameraController::Instance(), nullptr);
    EXPECT_EQ(controller->MainCamera(), nullptr);
}

TEST_F(LocationManagersTest, TheLocationRestsInIdleUntilItsStateMachineIsDisposed)
{
    LocationSceneStatesFactory factory;
    LocationSceneStateMachine machine(factory);
    EXPECT_EQ(LocationSceneStateMachine::Instance(), &machine);
    // Outside any state until the location first goes to Idle; a second
    // switch to Idle is skipped.
    EXPECT_EQ(machine.CurrentStateType(), "Empty");
    EXPECT_TRUE(machine.SwitchToIdleState());
    EXPECT_FALSE(machine.SwitchToIdleState());
    EXPECT_EQ(machine.CurrentStateType(), "Idle");
    EXPECT_TRUE(machine.IsIdle());
    machine.Dispose();
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(LocationSceneStateMachine::Instance(), nullptr);
}

TEST_F(LocationManagersTest, TheCurtainComesDownAloneAndLeavesTheLayerItLivesOnShown)
{
    // The start-up hands the curtain the lower UI layer, which the HUD shares.
    Engine::GameObject* lowerLayer = Engine::GameObject::Create("UiLowerLayer");
    Engine::GameObject* hud = Engine::GameObject::Create("Hud", &lowerLayer->GetTransform());
    // The controller makes its own curtain object as a child of the layer it is given, and the
    // curtain is up from the start.
    CurtainController curtain(lowerLayer);
    ASSERT_NE(curtain.Curtain(), nullptr);
    EXPECT_EQ(curtain.Curtain()->Parent(), lowerLayer);
    EXPECT_TRUE(curtain.CurtainUp());

    curtain.HideCurtain();
    EXPECT_FALSE(curtain.CurtainUp());
    // Hiding has to switch off the curtain object and not its parent: an inactive layer would take
    // the HUD out of the hierarchy with it.
    EXPECT_TRUE(lowerLayer->ActiveSelf());
    EXPECT_TRUE(hud->ActiveInHierarchy());
    curtain.ShowCurtain();
    EXPECT_TRUE(curtain.CurtainUp());

    curtain.Dispose();
    EXPECT_EQ(curtain.Curtain(), nullptr);
    EXPECT_FALSE(curtain.CurtainUp());
    EXPECT_TRUE(lowerLayer->ActiveSelf());
}

TEST_F(LocationManagersTest, TheCameraCallsBindTheCameraTrackAloneAndUndoTheirChanges)
{
    // One camera track, one other animation track and one track muted beforehand, so the calls can
    // be told apart by what they do to each.
    auto asset = Engine::TimelineAsset::Parse(R"({"tracks": [
        {"type": "animation", "name": "CutSceneCamera"},
        {"type": "animation", "name": "Hero"},
        {"type": "activation", "name": "Door", "muted": true}]})");
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->Outputs().size(), 3u);
    auto* director = Engine::GameObject::Create("StartCamPos")->AddComponent<Engine::PlayableDirector>();
    Engine::SceneCamera* camera = Camera("CutsceneCamera", 5.0f);

    // The track named CutSceneCamera is bound to the camera's object and stays unmuted, Hero is
    // muted and left unbound, and Door stays muted. The director also takes over the asset.
    CutscenesController::RepairCamera(&camera->GetGameObject(), asset, *director);
    EXPECT_EQ(director->GetGenericBinding("CutSceneCamera"), &camera->GetGameObject());
    EXPECT_EQ(director->GetGenericBinding("Hero"), nullptr);
    EXPECT_EQ(director->PlayableAsset(), asset);
    EXPECT_FALSE(asset->Tracks()[0].muted);
    EXPECT_TRUE(asset->Tracks()[1].muted);
    EXPECT_TRUE(asset->Tracks()[2].muted);

    CutscenesController::ClearBindings(*director, *asset);
    EXPECT_EQ(director->GetGenericBinding("CutSceneCamera"), nullptr);
    // Unmuting reaches every track, also the one its author muted.
    CutscenesController::SetMutedFlag(*asset, false);
    for (const auto& track : asset->Tracks())
        EXPECT_FALSE(track.muted) << track.name;

    // Without a camera track nothing is bound, muted or handed over.
    auto plain = Engine::TimelineAsset::Parse(R"({"tracks": [{"type": "animation", "name": "Hero"}]})");
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Engine::PlayableDirector>();
    // A fresh director is used, so a null asset afterwards means that the call left it alone.
    CutscenesController::RepairCamera(&camera->GetGameObject(), plain, *other);
    EXPECT_EQ(other->PlayableAsset(), nullptr);
    EXPECT_FALSE(plain->Tracks()[0].muted);
}

} // namespace

} // namespace LocationManagersTests
