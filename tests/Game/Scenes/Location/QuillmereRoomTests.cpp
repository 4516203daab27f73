#include "Assets/Assets.h"
#include "CommonCore/Assets/AssetFactory.h"
#include "Game/Scenes/Location/CameraController.h"
#include "Game/Scenes/Location/LocationSceneStateMachine.h"
#include "Game/Scenes/Location/QuillmereScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace QuillmereRoomTests {

namespace {

using namespace Norvellan;

// Location 1 from the shipped packages, with the game's interface and the
// location managers the start-up makes.
class QuillmereRoomTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        if (HasFatalFailure())
            return;
        Start();
        interfaceController = CreateGameUi();
        interfaceController->Activate();
        cameras = std::make_unique<Game::CameraController>();
        stateMachine = std::make_unique<Game::LocationSceneStateMachine>(states);
        Game::LocationScene::RegisterComponentReaders(*ui->PackageAssets());
        ui->PackageAssets()->RegisterScenes();
        Game::SceneController::Initialize(nullptr, nullptr);
    }
    void TearDown() override
    {
        Game::SceneController::Dispose();
        if (interfaceController)
            interfaceController->Dispose();
        interfaceController.reset();
        ShippedUiWorld::TearDown();
    }

    std::unique_ptr<Game::GameUIController> interfaceController;
    std::unique_ptr<Game::CameraController> cameras;
    Game::LocationSceneStatesFactory states;
    std::unique_ptr<Game::LocationSceneStateMachine> stateMachine;
};

TEST_F(QuillmereRoomTest, LocationOneIsARoomThatPutsTheInterfaceOnTheLocationWhenShown)
{
    auto load = Game::SceneController::GetLoadLocationSceneProcess(1);
    ASSERT_TRUE(Run(*load));
    Game::QuillmereScene* scene = Game::SceneController::QuillmereScene();
    ASSERT_NE(scene, nullptr);
    // The scene's cameras went to the location camera controller when it loaded.
    ASSERT_NE(cameras->MainCamera(), nullptr);
    EXPECT_EQ(cameras->MainCamera(), scene->MainCamera());
    ASSERT_NE(cameras->CutsceneCamera(), nullptr);
    EXPECT_FALSE(cameras->CutsceneCamera()->GetGameObject().ActiveInHierarchy());
    // Outside any state until shown, then free on it.
    EXPECT_EQ(scene->GetCurrentState(), "Empty");

    EXPECT_NE(interfaceController->UIState(), Game::GameUIController::EUIState::location);
    Game::SceneController::ActivateScene(scene);
    Frames(10);
    EXPECT_EQ(scene->GetCurrentState(), "Idle");
    EXPECT_EQ(interfaceController->UIState(), Game::GameUIController::EUIState::location);
    Engine::GameObject* room = nullptr;
    for (Engine::GameObject* object : scene->GetRootGameObjects())
        if (object->Name() == "Room")
            room = object;
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->ActiveInHierarchy());
    ASSERT_NE(room->GetComponent<Engine::SpriteRenderer>(), nullptr);
    EXPECT_NE(room->GetComponent<Engine::SpriteRenderer>()->GetSprite(), nullptr);

    const auto shot = Shot("location-1-room.png");
    ASSERT_NE(shot, nullptr);
    // The window's sky at the back wall's middle, above the crossbar; the
    // boards of the floor near the bottom edge, clear of the rug and the HUD.
    const auto at = [&shot](int x, int yFromTop) {
        const Engine::Color32 top = shot->GetPixel(x, yFromTop);
        const Engine::Color32 bottom = shot->GetPixel(x, HEIGHT - 1 - yFromTop);
        return std::pair{top, bottom};
    };
    const auto [skyTop, skyBottom] = at(700, 190);
    const auto isSky = [](Engine::Color32 c) { return c.b > 200 && c.b > c.r + 20; };
    EXPECT_TRUE(isSky(skyTop) || isSky(skyBottom));
    const auto [floorTop, floorBottom] = at(250, 690);
    const auto isWood = [](Engine::Color32 c) { return c.r > c.g && c.g > c.b && c.r > 90 && c.b < 90; };
    EXPECT_TRUE(isWood(floorTop) || isWood(floorBottom));

    // Hidden again, the room goes with it.
    Game::SceneController::DeactivateScene(scene);
    EXPECT_FALSE(room->ActiveInHierarchy());
}

} // namespace

} // namespace QuillmereRoomTests
