#ifdef QM_CONTENT_PACKAGES_DIR
#include "Assets/Assets.h"
#include "CommonCore/Processes/Process.h"
#include "Engines/Match3/Models/M3.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Match3ScenePrefab.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardCameraMaskController.h"
#include "Game/Scenes/SceneController.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Support/JugglerFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace Match3ScenePrefabTests {

namespace {

using namespace Norvellan;

class Match3ScenePrefabTest : public TestSupport::JugglerFixture {
protected:
    void SetUp() override
    {
        JugglerFixture::SetUp();
        Engine::SceneManager::Reset();
        Game::SceneController::ResetForTests();
        ASSERT_TRUE(package.Mount(std::string(QM_CONTENT_PACKAGES_DIR) + "/m3"));
        Game::Match3ScenePrefab::RegisterComponentReader(package, control, [] { return nullptr; });
        package.RegisterScenes();
    }
    void TearDown() override
    {
        Game::SceneController::ResetForTests();
        Engine::SceneManager::Reset();
        JugglerFixture::TearDown();
    }

    // The controller's load of the match-3 scene over the frames it takes.
    Game::Match3Scene* Load()
    {
        auto load = Game::SceneController::GetLoadMatch3SceneProcess();
        load->Execute();
        for (int frame = 0; frame < 5 && load->CurrentState() != Core::Process::State::Complete; ++frame)
            app->StepFrame(0.02f);
        EXPECT_EQ(load->CurrentState(), Core::Process::State::Complete);
        return Game::SceneController::Match3Scene();
    }

    Match3::M3 engine;
    TestSupport::LogCapture log;
    Engine::Assets package;
    Game::ControlLibraryClient control;
};

TEST_F(Match3ScenePrefabTest, TheSceneComesFromThePackageWithItsObjectsAsReferences)
{
    Game::Match3Scene* scene = Load();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Game::Match3Scene::Instance(), scene);
    EXPECT_EQ(Game::SceneController::FindSceneAfterLoad("Match3"), scene);
    EXPECT_TRUE(log.Messages.empty()) << log.Messages.front();
    const Game::Match3SceneReferences& references = scene->References();
    ASSERT_NE(references.board, nullptr);
    EXPECT_EQ(references.board->GetScene(), scene->GetGameObject().GetScene());
    EXPECT_EQ(references.boardLayers.back->GetGameObject().Name(), "back");
    EXPECT_EQ(references.boardLayers.fig1->Parent(), &references.board->GetTransform());
    EXPECT_NE(references.boardLayers.highFig, nullptr);
    EXPECT_NE(references.boardLayers.front, nullptr);
    ASSERT_NE(references.boardLayers.explosion.fx, nullptr);
    EXPECT_EQ(references.boardLayers.explosion.fx->Parent(), &references.board->GetTransform());
    ASSERT_NE(references.maskCamera, nullptr);
    EXPECT_FALSE(references.maskCamera->ActiveSelf()) << "the page masks switch it on";
    EXPECT_NE(references.maskCamera->GetComponent<Game::BoardCameraMaskController>(), nullptr);
    ASSERT_NE(references.bgCamera, nullptr);
    EXPECT_EQ(references.bgCamera->CullingMask(), 2u);
    EXPECT_EQ(references.bgCamera->GetTransform().LocalPosition().z, -10.0f);
    ASSERT_NE(references.boardCamera, nullptr);
    EXPECT_EQ(references.boardCamera->CullingMask(), ~2u);
    EXPECT_EQ(references.boardCamera->ClearFlags(), Engine::SceneCamera::EClearFlags::Nothing);
    EXPECT_GT(references.boardCamera->Depth(), references.bgCamera->Depth());
    ASSERT_NE(references.screenBg, nullptr);
    EXPECT_EQ(references.screenBg->RenderingLayer(), 1);
    EXPECT_EQ(references.poolContainer->GetGameObject().Name(), "Pools");
    // The init process ran with the load: the scene's objects wait, hidden.
    ASSERT_NE(scene->RoundView(), nullptr);
    EXPECT_FALSE(references.board->ActiveSelf());
    EXPECT_FALSE(references.poolContainer->GetGameObject().ActiveSelf());

    // The disposal unloads the scene with its objects; a new load makes a new scene.
    scene->Dispose();
    EXPECT_EQ(Game::SceneController::Match3Scene(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Match3"), nullptr);
    app->StepFrame(0.02f);
    EXPECT_EQ(Game::Match3Scene::Instance(), nullptr);
    EXPECT_NE(Load(), nullptr);
}

} // namespace

} // namespace Match3ScenePrefabTests
#endif
