#include "Animation/TimelinePlayer.h"
#include "Assets/AssetBundleCache.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Assets/WebAssetBundleLoadingManager.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "Game/AppScenePrefab.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Cutscenes/CutscenesController.h"
#include "Game/Scenes/Location/Camera/CameraController.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Scenes/TestScene/TestScene.h"
#include "Game/States/AppStateMachine.h"
#include "Game/States/BaseAppState.h"
#include "Game/States/LocationSceneTransitionAppState.h"
#include "Platform/Screen.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneDriver.h"
#include "Scene/SceneManager.h"
#include "Support/OffscreenShot.h"
#include "Support/PlayerWorld.h"
#include "Support/ShippedPackages.h"
#include "Support/TempDir.h"
#include "Support/TestApp.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TestSceneTests {

namespace {

using namespace Norvellan;
using Game::TestScene;

constexpr float TEST_SCENE_FRAME = 1.0f / 60.0f;

// The shipped packages and library, the asset controller and the location
// camera controller as start-up leaves them; the test scene is loaded from
// its package as the scene controller loads it.
class TestSceneTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Core::WebAssetBundleLoadingManager::ResetForTests();
        Engine::AssetBundleCache::SetFolder(cache.Path());
        Game::SceneController::ResetForTests();
        TestSupport::CopyShippedPackages();
        bool listed = false;
        Core::AssetsHelper::Init([&listed] { listed = true; });
        ASSERT_TRUE(StepUntil([&listed] { return listed; }));
        Start(false);
        assets = std::make_unique<Game::GameAssetsController>();
        cameras = std::make_unique<Game::CameraController>();
        scenes = std::make_unique<Engine::SceneDriver>(*app);
    }
    void TearDown() override
    {
        Engine::SceneManager::Reset();
        Game::SceneController::ResetForTests();
        shell.reset();
        scenes.reset();
        cameras.reset();
        assets.reset();
        Core::AssetsHelper::ResetForTests();
        Core::WebAssetBundleLoadingManager::ResetForTests();
        PlayerWorld::TearDown();
    }

    bool StepUntil(const std::function<bool()>& done, int frames = 120)
    {
        for (int frame = 0; frame < frames && !done(); ++frame)
            app->StepFrame(TEST_SCENE_FRAME);
        return done();
    }
    void Seconds(float seconds)
    {
        for (float passed = 0.0f; passed < seconds - 1e-4f; passed += TEST_SCENE_FRAME)
            app->StepFrame(TEST_SCENE_FRAME);
    }

    // Loaded, initialised and prepared; null (with a failure) when any step does not end.
    TestScene* LoadAndPrepare()
    {
        std::unique_ptr<Core::Process> load = Game::SceneController::GetLoadTestSceneProcess();
        load->Execute();
        if (!StepUntil([&load] { return load->CurrentState() == Core::Process::State::Complete; })) {
            ADD_FAILURE() << "the test scene did not load";
            return nullptr;
        }
        auto* scene = dynamic_cast<TestScene*>(Game::SceneController::TestScene());
        if (!scene) {
            ADD_FAILURE() << "the scene slot holds no test scene";
            return nullptr;
        }
        bool prepared = false;
        Game::SceneController::PrepareSceneToActivate(scene, [&prepared] { prepared = true; });
        canvasWhilePreparing = scene->GetReferences().canvas && scene->GetReferences().canvas->Enabled();
        if (!StepUntil([&prepared] { return prepared; })) {
            ADD_FAILURE() << "the test scene's preparation did not end";
            return nullptr;
        }
        canvasWhenPrepared = scene->GetReferences().canvas && scene->GetReferences().canvas->Enabled();
        return scene;
    }

    // Which of the keeper's frames show, by name.
    static std::string ShownFrames(const TestScene& scene)
    {
        std::string shown;
        Engine::GameObject* characters = scene.GetReferences().characters;
        Engine::GameObject* keeper = characters ? characters->FindInChildren("Keeper", true) : nullptr;
        if (!keeper)
            return "(no keeper)";
        for (const char* frame : {"f0", "f1", "f2", "f3"})
            if (Engine::GameObject* object = keeper->FindInChildren(frame, true); object && object->ActiveSelf())
                shown += shown.empty() ? frame : std::string(" ") + frame;
        return shown;
    }

    TestSupport::TempDir cache;
    std::unique_ptr<Game::GameAssetsController> assets;
    std::unique_ptr<Game::CameraController> cameras;
    std::unique_ptr<Engine::SceneDriver> scenes;
    std::unique_ptr<TestSupport::TestApp> shell;
    bool canvasWhilePreparing = true;
    bool canvasWhenPrepared = true;
};

TEST_F(TestSceneTest, AVisitPlaysTheTimelineFromItsStartStopsAtItsEndAndUnloadsTheSceneWhenLeft)
{
    TestScene* scene = LoadAndPrepare();
    ASSERT_NE(scene, nullptr);
    const TestScene::References& refs = scene->GetReferences();
    ASSERT_NE(refs.canvas, nullptr);
    ASSERT_NE(refs.startAnimBtn, nullptr);
    ASSERT_NE(refs.stopAnimBtn, nullptr);
    ASSERT_NE(refs.exitBtn, nullptr);
    EXPECT_EQ(TestScene::Instance(), scene);
    EXPECT_FALSE(canvasWhilePreparing) << "the controls are off while the scene prepares";
    EXPECT_FALSE(canvasWhenPrepared);
    ASSERT_NE(scene->Timeline(), nullptr) << "the timeline of package 4912";
    // The cutscene camera in the showroom set-up, through the camera controller.
    Engine::SceneCamera* cutscene = cameras->CutsceneCamera();
    ASSERT_NE(cutscene, nullptr);
    EXPECT_TRUE(cutscene->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(cutscene->OrthographicSize(), Game::CameraController::SHOWROOM_ORTHOGRAPHIC_SIZE);

    Game::SceneController::ActivateScene(scene);
    EXPECT_TRUE(TestScene::ActiveScene());
    EXPECT_TRUE(refs.canvas->Enabled());
    ASSERT_NE(refs.currentAnim, nullptr);
    EXPECT_FALSE(refs.currentAnim->Parent()->ActiveSelf()) << "the current-animation label is hidden";
    Engine::TimelinePlayer* director = scene->Director();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->GetGameObject().Name(), TestScene::DIRECTOR_OBJECT_NAME);
    EXPECT_EQ(refs.characters->Parent(), &director->GetGameObject());
    EXPECT_EQ(ShownFrames(*scene), "f0");

    // Start plays from the beginning: the keeper raises the arm and waves.
    refs.startAnimBtn->OnClick().Raise();
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_FLOAT_EQ(director->Time(), 0.0f);
    Seconds(0.35f);
    EXPECT_EQ(ShownFrames(*scene), "f1");
    Seconds(0.25f);
    EXPECT_EQ(ShownFrames(*scene), "f2");
    // Mid-wave on the screen (QM_TEST_SHOTS keeps the picture): the start
    // button's green face at the bottom, left of the middle.
    Engine::Screen::SetResolution(1280, 720, false);
    if (const auto shot = TestSupport::OffscreenShot(1280, 720, "test-scene-wave.png")) {
        const Engine::Color32 start = shot->GetPixel(545, 638);
        EXPECT_GT(start.g, start.r + 40) << "the start button is drawn";
    }
    // Stop jumps to the end, where the keeper stands at rest again.
    refs.stopAnimBtn->OnClick().Raise();
    EXPECT_GE(director->Time(), director->Duration() - Game::CutscenesController::ABORT_TAIL_SECONDS - 1e-4f);
    Seconds(0.2f);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(ShownFrames(*scene), "f0");
    // Start again: from the beginning once more, not from where it stopped.
    refs.startAnimBtn->OnClick().Raise();
    EXPECT_FLOAT_EQ(director->Time(), 0.0f);
    Seconds(0.8f);
    EXPECT_EQ(ShownFrames(*scene), "f3");

    // Leaving: the buttons let go and the controls go off, then the scene unloads.
    Game::SceneController::PrepareSceneToDeactivate(scene);
    EXPECT_FALSE(refs.canvas->Enabled());
    EXPECT_FALSE(refs.characters->ActiveSelf());
    EXPECT_GE(director->Time(), director->Duration() - Game::CutscenesController::ABORT_TAIL_SECONDS - 1e-4f)
        << "the running cutscene is cut to its end";
    const float before = director->Time();
    refs.startAnimBtn->OnClick().Raise();
    EXPECT_FLOAT_EQ(director->Time(), before) << "a detached start button plays nothing";
    Game::SceneController::DeactivateScene(scene);
    EXPECT_FALSE(cutscene->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cameras->IsActive());
    EXPECT_FALSE(cameras->WindowListenersAttached());
    app->StepFrame(TEST_SCENE_FRAME);
    EXPECT_EQ(Game::SceneController::TestScene(), nullptr) << "the slot reads empty once the scene unloaded";
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(TestScene::SCENE_NAME), nullptr);

    // The next visit loads and initialises the scene anew.
    TestScene* again = LoadAndPrepare();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TestScene::Instance(), again);
    EXPECT_FALSE(canvasWhilePreparing);
    Game::SceneController::ActivateScene(again);
    EXPECT_TRUE(again->GetReferences().canvas->Enabled());
    EXPECT_EQ(ShownFrames(*again), "f0");

    // Disposed (a restart of the game): the camera controller goes with it.
    again->Dispose();
    EXPECT_EQ(TestScene::Instance(), nullptr);
    EXPECT_EQ(Game::CameraController::Instance(), nullptr);
}

// A timeline package that cannot be read leaves nothing to play, but the
// scene still opens: the test transition waits for its preparation under
// the closed curtain.
TEST_F(TestSceneTest, ATimelinePackageThatCannotBeReadStillLetsTheSceneOpen)
{
    Core::BundleLibItem* record = Core::BundleLibrary::Instance()->GetItem(TestScene::TEST_TIMELINE_ID);
    ASSERT_NE(record, nullptr);
    const std::string shipped = record->file.binary;
    record->file.binary = "timelines/none-0000";
    struct Restore {
        Core::BundleLibItem* record;
        std::string binary;
        ~Restore() { record->file.binary = binary; }
    } restore{record, shipped};
    TestScene* scene = LoadAndPrepare();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Timeline(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "could not be read"), 1);
    Game::SceneController::ActivateScene(scene);
    EXPECT_TRUE(scene->GetReferences().canvas->Enabled());
    // Start has nothing to play.
    scene->GetReferences().startAnimBtn->OnClick().Raise();
    EXPECT_FALSE(scene->Director()->IsPlaying());
}

TEST_F(TestSceneTest, TheExitButtonLeavesForTheLastLocationThroughTheApp)
{
    shell = std::make_unique<TestSupport::TestApp>();
    TestScene* scene = LoadAndPrepare();
    ASSERT_NE(scene, nullptr);
    shell->StateMachine().SwitchToScenePlayingState(scene);
    ASSERT_TRUE(scene->IsActive());
    const TestScene::References& refs = scene->GetReferences();
    refs.exitBtn->OnClick().Raise();
    // The scene let go of its buttons and controls itself before it asked.
    EXPECT_FALSE(refs.canvas->Enabled());
    EXPECT_FALSE(refs.characters->ActiveSelf());
    ASSERT_EQ(shell->StateMachine().CurrentState()->Type, Game::LocationSceneTransitionAppState::TYPE);
    EXPECT_EQ(static_cast<Game::LocationSceneTransitionAppState*>(shell->StateMachine().CurrentState())->LocationId(),
              Game::SceneController::QUILLMERE_LOCATION_ID);
}

// The game's interface stays on screen over the tester's scene (the
// location's counters and Play at the edges): the scene's own three buttons
// draw over it, each showing its colour where the interface would be.
TEST_F(TestSceneTest, TheScenesButtonsDrawOverTheGamesInterface)
{
    TestScene* scene = LoadAndPrepare();
    ASSERT_NE(scene, nullptr);
    Game::SceneController::ActivateScene(scene);
    Engine::Screen::SetResolution(1280, 720, false);
    // The interface's canvas, covered in grey.
    Engine::GameObject* ui = Engine::GameObject::CreateWith<Engine::RectTransform>("UICanvas");
    auto* canvas = ui->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(Game::AppScenePrefab::UI_CANVAS_SORTING_ORDER);
    canvas->ApplyLayout({1280.0f, 720.0f});
    Engine::GameObject* cover = Engine::GameObject::CreateWith<Engine::RectTransform>("Cover", &ui->GetTransform());
    auto& coverRect = static_cast<Engine::RectTransform&>(cover->GetTransform());
    coverRect.SetAnchorMin({0.0f, 0.0f});
    coverRect.SetAnchorMax({1.0f, 1.0f});
    cover->AddComponent<Engine::Image>()->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    canvas->ApplyLayout({1280.0f, 720.0f});
    const auto shot = TestSupport::OffscreenShot(1280, 720, "test-scene-over-the-interface.png");
    if (!shot)
        GTEST_SKIP() << "no offscreen renderer";
    const TestScene::References& refs = scene->GetReferences();
    struct Case {
        const char* name;
        const Engine::Button* button;
        int channel; // 0 red, 1 green, 2 blue: the button's face
    };
    for (const Case& c :
         {Case{"exit", refs.exitBtn, 2}, Case{"start", refs.startAnimBtn, 1}, Case{"stop", refs.stopAnimBtn, 0}}) {
        ASSERT_NE(c.button, nullptr) << c.name;
        Engine::Vector3 corners[4];
        static_cast<const Engine::RectTransform&>(c.button->GetTransform()).GetWorldCorners(corners);
        const int x = static_cast<int>((corners[0].x + corners[2].x) * 0.5f);
        // Below the white mark in the middle of the round face.
        const int y = 720 - static_cast<int>(corners[0].y * 0.7f + corners[2].y * 0.3f);
        const Engine::Color32 p = shot->GetPixel(x, y);
        const int face[3] = {p.r, p.g, p.b};
        EXPECT_GT(face[c.channel], std::max(face[(c.channel + 1) % 3], face[(c.channel + 2) % 3]) + 40)
            << c.name << " at " << x << "," << y << ": " << int(p.r) << " " << int(p.g) << " " << int(p.b);
    }
}

} // namespace

} // namespace TestSceneTests
