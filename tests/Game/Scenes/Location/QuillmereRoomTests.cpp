/*
 * Loads location 1 from its shipped art package, shows it and checks the result on three levels:
 * scene and interface states, the room objects, and pixels of a rendered frame. The interface, the
 * camera controller and the state machine are created before the load, because the loading scene
 * hands its cameras over. The package's readers and scenes must also be registered before the
 * scene controller is asked for the location. Showing and hiding then go through the scene
 * controller alone.
 */
#include "Assets/Assets.h"
#include "CommonCore/Assets/AssetFactory.h"
#include "Game/Scenes/Location/Camera/CameraController.h"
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
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before anything is built on the shipped world.
        if (HasFatalFailure())
            return;
        Start();
        interfaceController = CreateGameUi();
        interfaceController->Activate();
        cameras = std::make_unique<Game::CameraController>();
        stateMachine = std::make_unique<Game::LocationSceneStateMachine>(states);
        // Location 1's own art package holds its scene.
        art = TestSupport::LoadShippedPackage(ART_PACKAGE, [this] { Frames(1); });
        // Stops SetUp before the package is dereferenced below. TearDown still runs after such a
        // failure.
        ASSERT_NE(art, nullptr);
        Game::LocationScene::RegisterComponentReaders(*art->PackageAssets());
        art->PackageAssets()->RegisterScenes();
        Game::SceneController::Initialize(nullptr, nullptr);
    }
    void TearDown() override
    {
        Game::SceneController::Dispose();
        // SetUp may have stopped before the interface was created, so there can be nothing to
        // dispose.
        if (interfaceController)
            interfaceController->Dispose();
        interfaceController.reset();
        ShippedUiWorld::TearDown();
        // The package is released last, after the world whose scene was loaded from it has been
        // torn down.
        art.reset();
    }

    static constexpr const char* ART_PACKAGE = "locations/location-1-b8b8";

    std::shared_ptr<Core::AssetFactory> art;
    std::unique_ptr<Game::GameUIController> interfaceController;
    std::unique_ptr<Game::CameraController> cameras;
    // Declared before the state machine built from it: members are destroyed in reverse order, so
    // the factory outlives the machine.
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
    // The cutscene camera is handed over as well but stays inactive, leaving the main camera to
    // show the room.
    EXPECT_FALSE(cameras->CutsceneCamera()->GetGameObject().ActiveInHierarchy());
    // Outside any state until shown, then free on it.
    EXPECT_EQ(scene->GetCurrentState(), "Empty");

    // Checked before the scene is shown, so that the same comparison after activation proves the
    // change came from showing it.
    EXPECT_NE(interfaceController->UIState(), Game::GameUIController::EUIState::location);
    Game::SceneController::ActivateScene(scene);
    Frames(10);
    EXPECT_EQ(scene->GetCurrentState(), "Idle");
    EXPECT_EQ(interfaceController->UIState(), Game::GameUIController::EUIState::location);
    Engine::GameObject* rooms = nullptr;
    for (Engine::GameObject* object : scene->GetRootGameObjects())
        if (object->Name() == "Rooms")
            rooms = object;
    ASSERT_NE(rooms, nullptr);
    EXPECT_TRUE(rooms->ActiveInHierarchy());
    // Every room needs a backdrop with a sprite actually set; a renderer without one would draw
    // nothing and still pass a check for the component.
    for (const char* room : {"Lobby", "Room_1", "Garden_1", "Fasad"}) {
        Engine::GameObject* object = rooms->FindInChildren(room);
        ASSERT_NE(object, nullptr) << room;
        Engine::GameObject* backdrop = object->FindInChildren("Backdrop");
        ASSERT_NE(backdrop, nullptr) << room;
        ASSERT_NE(backdrop->GetComponent<Engine::SpriteRenderer>(), nullptr) << room;
        EXPECT_NE(backdrop->GetComponent<Engine::SpriteRenderer>()->GetSprite(), nullptr) << room;
    }

    const auto shot = Shot("location-1-room.png");
    ASSERT_NE(shot, nullptr);
    // The camera looks at the house: the garden's sky on the right, above
    // its hedge, and the lobby's floor boards near the bottom edge, clear of
    // the HUD's button.
    const auto at = [&shot](int x, int yFromTop) {
        // Reads the row counted from the top and its mirror, so the check does not depend on
        // whether the image stores its first row at the top or the bottom. Row 0, for example, is
        // paired with HEIGHT - 1.
        const Engine::Color32 top = shot->GetPixel(x, yFromTop);
        const Engine::Color32 bottom = shot->GetPixel(x, HEIGHT - 1 - yFromTop);
        return std::pair{top, bottom};
    };
    const auto [skyTop, skyBottom] = at(1200, 380);
    // Blue must be strong and clearly above red: (180, 210, 230) passes, while a near-white (230,
    // 235, 240) fails because 240 is not above 250.
    const auto isSky = [](Engine::Color32 c) { return c.b > 200 && c.b > c.r + 20; };
    EXPECT_TRUE(isSky(skyTop) || isSky(skyBottom));
    const auto [floorTop, floorBottom] = at(900, 690);
    // Brown means red over green over blue, with limits on both ends: (140, 100, 60) passes, and
    // any grey fails because its channels are equal.
    const auto isWood = [](Engine::Color32 c) { return c.r > c.g && c.g > c.b && c.r > 90 && c.b < 90; };
    EXPECT_TRUE(isWood(floorTop) || isWood(floorBottom));

    // Hidden again, the room goes with it.
    Game::SceneController::DeactivateScene(scene);
    // Deactivating hides the scene without destroying it, so the pointer found earlier can still
    // be asked.
    EXPECT_FALSE(rooms->ActiveInHierarchy());
}

} // namespace

} // namespace QuillmereRoomTests
